// Drawing that is not a node of the scene.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"

class RenderPass;

// A list of drawing commands. Meshes, materials and globals are read when it is executed. It starts
// on the screen, with identity matrices.
class CommandBuffer {
public:
    void Clear() { commands_.clear(); }

    // Null for the screen. Ends any clipping.
    void SetRenderTarget(RenderTexturePtr target);
    // Colour and depth.
    void ClearRenderTarget(Color color);
    void SetProjection(const float4x4& projection);
    void SetClipRect(std::optional<PixelRect> clip);
    void DrawMesh(MeshPtr mesh, const float4x4& matrix, MaterialPtr material,
                  PropertyBlock properties = {});
    // Covers `target` with a quad whose aPosition is in clip space and whose aUv0 runs from 0 to 1,
    // with `source` as "_MainTex" and "_MainTexel" its texel size. Without a material it copies
    // with the source's filter. `target` becomes the render target; the projection stays.
    void Blit(TexturePtr source, RenderTexturePtr target, MaterialPtr material = nullptr);

    void Execute() const;

private:
    std::vector<std::function<void(RenderPass&)>> commands_;
};

// Drawn on the screen after all cameras.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual int overlayOrder() const = 0;  // lower draws first
    virtual void DrawOverlay(CommandBuffer& commands) = 0;
};

class Graphics {
public:
    // For this frame's running cameras. The properties are copied; the mesh is read when it is
    // drawn.
    static void DrawMesh(MeshPtr mesh, const float4x4& matrix, MaterialPtr material, int layer = 0,
                         PropertyBlock properties = {});
    // CommandBuffer::Blit, at once.
    static void Blit(TexturePtr source, RenderTexturePtr target, MaterialPtr material = nullptr);

    static void AddOverlay(Overlay& overlay);
    static void RemoveOverlay(Overlay& overlay);
};
