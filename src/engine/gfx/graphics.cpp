/*
 * Records drawing as a list of closures and plays them back in order on a new RenderPass. Each
 * closure holds its own copies or shared pointers, so resources stay alive until the list is
 * cleared or destroyed, and the same list can be executed again. The Graphics functions add to the
 * renderer's lists instead, except Blit, which records and executes a buffer of its own.
 */
#include "engine/gfx/graphics.h"

#include "engine/gfx/render_pass.h"
#include "engine/gfx/renderer.h"

void CommandBuffer::SetRenderTarget(RenderTexturePtr target) {
    commands_.emplace_back(
        [target = std::move(target)](RenderPass& pass) { pass.SetTarget(target); });
}

void CommandBuffer::ClearRenderTarget(Color color) {
    commands_.emplace_back([color](RenderPass&) { GraphicsDevice::Instance()->Clear(color); });
}

void CommandBuffer::SetProjection(const float4x4& projection) {
    commands_.emplace_back(
        [projection](RenderPass& pass) { pass.SetView(float4x4(1), projection); });
}

void CommandBuffer::SetClipRect(std::optional<PixelRect> clip) {
    commands_.emplace_back([clip](RenderPass&) { GraphicsDevice::Instance()->SetClip(clip); });
}

void CommandBuffer::DrawMesh(MeshPtr mesh, const float4x4& matrix, MaterialPtr material,
                             PropertyBlock properties) {
    // The 0 is the layer, which this path does not use. Mesh and material must not be null, since
    // both are dereferenced on execution.
    const Renderer::MeshDraw draw{std::move(mesh), matrix, std::move(material), 0,
                                  std::move(properties)};
    commands_.emplace_back([draw](RenderPass& pass) {
        pass.Draw(*draw.mesh, *draw.material, draw.matrix, &draw.properties);
    });
}

void CommandBuffer::Blit(TexturePtr source, RenderTexturePtr target, MaterialPtr material) {
    // A separate command, so the target stays set for the commands that follow.
    SetRenderTarget(std::move(target));
    commands_.emplace_back(
        [source = std::move(source), material = std::move(material)](RenderPass& pass) {
            Renderer::Instance()->Blit(pass, source, material.get());
        });
}

void CommandBuffer::Execute() const {
    RenderPass pass;
    pass.SetTarget(nullptr);
    for (const auto& command : commands_) command(pass);
}

void Graphics::DrawMesh(MeshPtr mesh, const float4x4& matrix, MaterialPtr material, int layer,
                        PropertyBlock properties) {
    // A draw that lacks either is dropped here, before it reaches the list.
    if (!mesh || !material) return;
    Renderer::Instance()->frameDraws.push_back(
        {std::move(mesh), matrix, std::move(material), layer, std::move(properties)});
}

void Graphics::Blit(TexturePtr source, RenderTexturePtr target, MaterialPtr material) {
    CommandBuffer commands;
    commands.Blit(std::move(source), std::move(target), std::move(material));
    commands.Execute();
}

void Graphics::AddOverlay(Overlay& overlay) {
    // Only the address is kept, so an overlay must be removed before it is destroyed.
    Renderer::Instance()->overlays.push_back(&overlay);
}

void Graphics::RemoveOverlay(Overlay& overlay) {
    std::erase(Renderer::Instance()->overlays, &overlay);
}
