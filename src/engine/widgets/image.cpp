/*
 * Draws a sprite or a texture as a single quad fitted to the node's rectangle. Fit shrinks either
 * the area or the texture coordinates. A sprite is measured without its border, which is then
 * added outside the fitted area at the same scale.
 */
#include "engine/widgets/image.h"

#include "engine/gfx/texture.h"

namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

Rect ScaledAboutCenter(const Rect& rect, float2 scale) {
    const float2 half = rect.size() * scale * 0.5f;
    return Rect::FromMinMax(rect.center() - half, rect.center() + half);
}

// Makes the area smaller, or the part of the picture that it shows.
void Fit(ImageFit fit, float2 pictureSize, Rect& area, Rect& uv) {
    // For a 100 by 50 picture in a 200 by 200 area the scale is (2, 4). Contain multiplies the
    // area by (1, 0.5), giving 200 by 100; Cover multiplies the texture coordinates by (0.5, 1),
    // showing half the width.
    const float2 scale = area.size() / pictureSize;
    if (scale.x <= 0 || scale.y <= 0) return;
    if (fit == ImageFit::Contain) {
        area = ScaledAboutCenter(area, std::min(scale.x, scale.y) / scale);
    } else if (fit == ImageFit::Cover) {
        uv = ScaledAboutCenter(uv, scale / std::max(scale.x, scale.y));
    }
}

}  // namespace

void Image::OnPopulateMesh(VertexStream& stream) {
    Rect area = rectTransform().rect();
    if (!sprite_) return stream.AddQuad(area, kWholeTexture, color());

    const float2 before(sprite_->border.x, sprite_->border.y);
    const float2 after(sprite_->border.z, sprite_->border.w);
    const float2 inside = sprite_->rect.size() - before - after;
    Rect uv = sprite_->uvRect();
    Fit(fit_, inside, area, uv);
    const float2 unitsPerTexel = area.size() / inside;
    area =
        Rect::FromMinMax(area.min() - before * unitsPerTexel, area.max() + after * unitsPerTexel);
    stream.AddQuad(area, uv, color());
}

void RawImage::SetTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // Done even for the same pointer, since the texture's size may have changed.
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexStream& stream) {
    Rect area = rectTransform().rect();
    Rect uv = kWholeTexture;
    if (texture_) Fit(fit_, {texture_->width(), texture_->height()}, area, uv);
    stream.AddQuad(area, uv, color());
}
