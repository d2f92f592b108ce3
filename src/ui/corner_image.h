#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

// A box of nine cells made from the sprite of one corner, whose outer edges are at its right and
// top. The corner is mirrored into all four, and its inner edges are stretched along the sides and
// over the centre. The sprite's right and top borders lie outside the rectangle.
class CornerImage final : public Graphic {
public:
    // Set these before it is first shown.
    float innerSize = 10;  // of a corner piece
    bool left = true, right = true, bottom = true, top = true, center = true;

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(const SpritePtr& sprite) { Reshape(_sprite, sprite); }
    // How much of it shows, from the left.
    float progress() const { return _progress; }
    void SetProgress(float progress) { Reshape(_progress, progress); }

    TexturePtr texture() const override { return _sprite ? _sprite->texture : nullptr; }
    MaterialPtr material() const override { return _sprite ? _sprite->material : nullptr; }

private:
    void OnPopulateMesh(VertexStream& stream) override;

    SpritePtr _sprite;
    float _progress = 1;
};
