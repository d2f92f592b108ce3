#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/resources.h"
#include "engine/math/shapes.h"

// One byte a pixel, in rows from the bottom up.
struct GreyPicture {
    int2 size;
    std::vector<uint8_t> values;
};

// A square texture that is filled with small pictures, shelf by shelf.
class Atlas {
public:
    explicit Atlas(int side);

    int side() const;
    // Where it went, in texels; nothing when there is no room.
    std::optional<Rect> Add(const GreyPicture& picture);
    // Empties it. The texture stays the same object.
    void Restart(int side);
    // Sends what has been added to the device.
    const TexturePtr& texture();

private:
    TexturePtr texture_;
    int2 cursor_;
    int shelfHeight_ = 0;
    bool changed_ = false;
};
