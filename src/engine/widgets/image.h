#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

// How a picture goes into a rectangle of another shape.
enum class ImageFit { Stretch, Contain, Cover };

// Shows a sprite, tinted by its colour; without one, a plain rectangle.
class Image final : public Graphic {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(const SpritePtr& sprite) { Reshape(sprite_, sprite); }
    void SetFit(ImageFit fit) { Reshape(fit_, fit); }

    TexturePtr texture() const override { return sprite_ ? sprite_->texture : nullptr; }
    MaterialPtr material() const override { return sprite_ ? sprite_->material : nullptr; }

private:
    void OnPopulateMesh(VertexStream& stream) override;

    SpritePtr sprite_;
    ImageFit fit_ = ImageFit::Stretch;
};

// Shows a whole texture.
class RawImage final : public Graphic {
public:
    TexturePtr texture() const override { return texture_; }
    // Set it again after the texture has changed its size.
    void SetTexture(TexturePtr texture);
    void SetFit(ImageFit fit) { Reshape(fit_, fit); }

private:
    void OnPopulateMesh(VertexStream& stream) override;

    TexturePtr texture_;
    ImageFit fit_ = ImageFit::Stretch;
};
