#pragma once

#include <vector>

#include "engine/math/vectors.h"

// One byte a pixel, in rows from the bottom up.
struct GreyPicture {
    int2 size;
    std::vector<uint8_t> values;

    explicit GreyPicture(int2 size) : size(size), values(static_cast<size_t>(size.x) * size.y) {}
    uint8_t& at(int x, int y) { return values[y * size.x + x]; }
    uint8_t at(int x, int y) const { return values[y * size.x + x]; }
};

// The distances to the edge of a smoothly drawn shape, at half its size: 128 on the edge, and 255
// more for every `texelsPerUnit` texels inwards.
GreyPicture HalfSizeDistanceField(const GreyPicture& coverage, float texelsPerUnit);
