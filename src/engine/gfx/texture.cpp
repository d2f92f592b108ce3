/*
 * Pairs a picture in memory with its copy on the graphics device. The copy is made when onDevice
 * is first called, and Apply discards it so that the next call uploads the edited picture.
 */
#include "engine/gfx/texture.h"

#include <fmt/format.h>

#include "engine/gfx/device.h"
#include "engine/storage/files.h"

Texture::Texture(Picture picture, Sampling sampling)
    : size_(picture.width(), picture.height()), sampling_(sampling), picture_(std::move(picture)) {}

Texture::Texture(int width, int height, Sampling sampling)
    : Texture(Picture(width, height), sampling) {}

TexturePtr Texture::Load(std::string_view assetPath, Sampling sampling) {
    std::optional<Picture> picture = DecodePicture(AsBytes(Files::ReadAsset(assetPath)));
    if (!picture) throw AssetError(fmt::format("The game's picture {} is damaged", assetPath));
    return std::make_shared<Texture>(std::move(*picture), sampling);
}

void Texture::Apply() {
    // The edited picture may have another size than before.
    size_ = {picture_.width(), picture_.height()};
    onDevice_.reset();
}

DeviceResource& Texture::onDevice() {
    if (!onDevice_) onDevice_ = GraphicsDevice::Instance()->CreateTexture(picture_, sampling_);
    return *onDevice_;
}

RenderTexture::RenderTexture(int width, int height, TargetFormat format)
    : Texture(int2(width, height), format.sampling) {
    // Created at once, so onDevice finds it present and does not upload a picture in its place.
    onDevice_ = GraphicsDevice::Instance()->CreateTarget({width, height}, format);
}

Picture RenderTexture::ReadPixels(PixelRect area) {
    return GraphicsDevice::Instance()->ReadPixels(*this, area);
}
