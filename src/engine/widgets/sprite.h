#pragma once

#include <memory>
#include <string_view>

#include "engine/gfx/resources.h"
#include "engine/math/shapes.h"

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A part of a texture. The interface takes colours as already multiplied by their alpha.
struct Sprite {
    TexturePtr texture;
    Rect rect;             // in texels
    float4 border;         // left, bottom, right, top: texels that lie outside what shows it
    MaterialPtr material;  // null to draw the texels as they are

    Rect uvRect() const;

    static SpritePtr FromTexture(TexturePtr texture);
    // A picture under the assets folder, such as "art/coin.png". Throws AssetError.
    static SpritePtr Load(std::string_view assetPath);
};

// How a texture of distances is drawn. Its red is 0.5 on the shape's edge and rises inwards; all
// lengths here are in that measure.
struct DistanceFieldStyle {
    float texelsPerUnit = 1;
    float outlineWidth = 0;
    float outlineShade = 0;  // 0 is the fill's own colour
    float shadowDrop = 0;
    float shadowBlur = 0;
    float shadowOpacity = 0;

    MaterialPtr MakeMaterial(const Texture& field) const;
};
