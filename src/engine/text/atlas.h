#pragma once

#include <optional>

#include "engine/gfx/resources.h"
#include "engine/math/shapes.h"
#include "engine/text/grey_picture.h"

// A square texture that is filled with small pictures, shelf by shelf.
class Atlas {
public:
    explicit Atlas(int side);

    int side() const;
    // Where it went, in texels; nothing when there is no room.
    std::optional<Rect> Add(const GreyPicture& picture);
    // Empties it. The texture stays the same object.
    void Restart(int side);
    TexturePtr texture() const;

private:
    class Sheet;

    std::shared_ptr<Sheet> sheet_;
    int2 cursor_;
    int shelfHeight_ = 0;
};
