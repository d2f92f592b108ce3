#pragma once

#include "engine/gfx/device.h"
#include "engine/gfx/mesh.h"

// Where draws go and from where they are seen.
class RenderPass {
public:
    RenderPass();

    // Null for the screen. The viewport is the whole target unless one is given.
    void SetTarget(const RenderTexturePtr& target, std::optional<PixelRect> viewport = {});
    void SetView(const float4x4& view, const float4x4& projection);

    void Draw(GeometryBuffer& geometry, int indexCount, const Material& material,
              const float4x4& matrix = float4x4(1), const PropertyBlock* properties = nullptr);
    void Draw(Mesh& mesh, const Material& material, const float4x4& matrix,
              const PropertyBlock* properties);

private:
    PropertyBlock uniforms_;
};
