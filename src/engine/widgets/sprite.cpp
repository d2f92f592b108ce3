/*
 * Makes sprites from textures, and materials for drawing distance fields. Load multiplies the
 * colours by their alpha in place, applies the texture and hands it to FromTexture, which frames
 * the whole of it.
 */
#include "engine/widgets/sprite.h"

#include "engine/widgets/graphic_batcher.h"

Rect Sprite::uvRect() const {
    return Rect::FromMinMax(rect.min() * texture->texelSize(), rect.max() * texture->texelSize());
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
    // Measured first, because the texture is moved from on the next line.
    const Rect whole = Rect::FromMinMax({0, 0}, {texture->width(), texture->height()});
    return std::make_shared<Sprite>(Sprite{std::move(texture), whole});
}

// Filtering colours that are not multiplied by their alpha would give every drawing a dark fringe.
SpritePtr Sprite::Load(std::string_view assetPath) {
    const TexturePtr texture = Texture::Load(assetPath);
    for (Color32& pixel : texture->picture().pixels()) {
        // Integer division rounds down: red 200 at alpha 128 becomes 100. Alpha itself stays.
        pixel = Color32(int3(pixel) * int{pixel.a} / 255, pixel.a);
    }
    texture->Apply();
    return FromTexture(texture);
}

MaterialPtr DistanceFieldStyle::MakeMaterial(const Texture& field) const {
    MaterialPtr material = MakeWidgetMaterial("DISTANCE_FIELD");
    material->properties.Set("_UvPerUnit", float4(field.texelSize() * texelsPerUnit, 0, 0));
    material->properties.Set("_Outline", float4(outlineWidth, outlineShade, 0, 0));
    material->properties.Set("_Shadow", float4(shadowDrop, shadowBlur, shadowOpacity, 0));
    return material;
}
