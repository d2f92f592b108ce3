#pragma once

#include <string_view>

#include "engine/gfx/picture.h"
#include "engine/gfx/resources.h"
#include "engine/math/shapes.h"

struct Sampling {
    enum Filter { Point, Bilinear, Mipmapped };
    enum Wrap { Clamp, Repeat };

    Filter filter = Bilinear;
    Wrap wrap = Clamp;
};

// A picture that shaders can read; (0, 0) is its lower left corner.
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = {});
    Texture(int width, int height, Sampling sampling = {});
    virtual ~Texture() = default;

    // A PNG or JPG under the assets folder. Throws AssetError.
    static TexturePtr Load(std::string_view assetPath, Sampling sampling = {Sampling::Mipmapped});

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    float2 texelSize() const { return 1.0f / float2(size_); }
    Sampling sampling() const { return sampling_; }

    // Changes reach the shaders with the next Apply. The picture may be replaced by one of any
    // size.
    Picture& picture() { return picture_; }
    const Picture& picture() const { return picture_; }
    void Apply();

    // Made on first use.
    virtual DeviceResource& onDevice();

protected:
    Texture(int2 size, Sampling sampling) : size_(size), sampling_(sampling) {}

    std::unique_ptr<DeviceResource> onDevice_;

private:
    int2 size_;
    Sampling sampling_;
    Picture picture_;
};

struct TargetFormat {
    enum Buffers { ColorOnly, ColorAndDepth, ShadowMap };

    Buffers buffers = ColorAndDepth;
    int samples = 1;  // the device gives as many as it can
    Sampling sampling;
};

// A texture to draw into. It has no picture in memory. A ShadowMap is read as a sampler2DShadow.
class RenderTexture final : public Texture {
public:
    // Throws std::runtime_error when the device cannot make one of that size.
    RenderTexture(int width, int height, TargetFormat format = {});

    Picture ReadPixels(PixelRect area);
    Picture ReadPixels() { return ReadPixels({0, 0, width(), height()}); }

    DeviceResource& onDevice() override { return *onDevice_; }
};
