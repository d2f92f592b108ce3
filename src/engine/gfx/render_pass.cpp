/*
 * Collects the uniforms of one pass and hands draws to the graphics device with them. A new pass
 * has identity matrices, which suit geometry already in clip space. SetTarget acts on the device
 * at once, so it has to precede the clears and draws meant for that target.
 */
#include "engine/gfx/render_pass.h"

#include "engine/base/time.h"
#include "engine/gfx/renderer.h"

RenderPass::RenderPass() {
    uniforms_.Set("_Time", Time::time());
    SetView(float4x4(1), float4x4(1));
}

void RenderPass::SetTarget(const RenderTexturePtr& target, std::optional<PixelRect> viewport) {
    RenderTexture& texture = target ? *target : Renderer::Instance()->screen();
    const PixelRect area = viewport.value_or(PixelRect{0, 0, texture.width(), texture.height()});
    GraphicsDevice::Instance()->SetTarget(texture, area);
    uniforms_.Set("_Viewport", float4(area.x, area.y, area.width, area.height));
}

void RenderPass::SetView(const float4x4& view, const float4x4& projection) {
    uniforms_.Set("_View", view);
    uniforms_.Set("_Projection", projection);
    uniforms_.Set("_ViewProjection", projection * view);
    // The last column of the inverted view is the camera's place in the world, with a w of 1.
    uniforms_.Set("_CameraPos", glm::inverse(view)[3]);
}

void RenderPass::Draw(GeometryBuffer& geometry, int indexCount, const Material& material,
                      const float4x4& matrix, const PropertyBlock* properties) {
    GraphicsDevice::Instance()->Draw(
        {geometry,
         indexCount,
         material,
         matrix,
         {properties, &material.properties, &uniforms_, &Shader::globals()}});
}

void RenderPass::Draw(Mesh& mesh, const Material& material, const float4x4& matrix,
                      const PropertyBlock* properties) {
    // Returning here also means that an empty mesh is never asked for its device half.
    if (mesh.data().triangles.empty() || mesh.data().positions.empty()) return;
    Draw(mesh.onDevice(), mesh.data().indexCount(), material, matrix, properties);
}
