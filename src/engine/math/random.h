#pragma once

#include <iterator>

#include "engine/math/vectors.h"

// The one unrepeatable random source. The engine seeds it; tests choose the seed.
class Random {
public:
    static void Seed(uint32_t seed);
    static float value();  // 0 to below 1
    static float Range(float min, float max);
    static int Range(int min, int maxExclusive);  // `min` when the range is empty
    static float2 insideUnitCircle();
    static float3 insideUnitSphere();
    static float3 onUnitSphere();

    // The list must not be empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

// Smooth noise, about 0 to 1.
float PerlinNoise(float x, float y);
