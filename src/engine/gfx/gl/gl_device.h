/*
 * Declares the graphics device that carries out the engine's drawing interface with OpenGL.
 * Factories hand each new resource to the caller as an owning pointer. Clear and Draw take no
 * target, so SetTarget has to choose one before them.
 */
#pragma once

#include "engine/gfx/device.h"

class GlTarget;

// OpenGL ES 3.0, on the context that is current.
class GlDevice final : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    EdgeSmoothing edgeSmoothing() const override {
        return accelerated_ ? EdgeSmoothing::Samples : EdgeSmoothing::Filter;
    }

    std::unique_ptr<GeometryBuffer> CreateGeometry() override;
    std::unique_ptr<DeviceResource> CreateTexture(const Picture& picture,
                                                  Sampling sampling) override;
    std::unique_ptr<DeviceResource> CreateTarget(int2 size, const TargetFormat& format) override;
    std::unique_ptr<DeviceResource> CreateProgram(const std::string& name,
                                                  const std::string& source) override;

    void SetTarget(RenderTexture& target, PixelRect viewport) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void Clear(const std::optional<Color>& color) override;
    void Draw(const DrawCall& call) override;

    Picture ReadPixels(RenderTexture& target, PixelRect area) override;
    void CopyToWindow(RenderTexture& target) override;

private:
    void Apply(const RenderState& state);

    bool accelerated_;
    std::optional<RenderState> state_;
    // Two are needed: a shadow sampler gives undefined results on a texture without depth
    // comparison, so one texture cannot stand in for both kinds.
    std::unique_ptr<DeviceResource> white_, noShadow_;  // for samplers without a texture
};
