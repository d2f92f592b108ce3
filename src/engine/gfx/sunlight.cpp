/*
 * Draws the shadow map of the one sun and publishes it to the shaders as globals. The renderer
 * calls RefreshShadows before it draws views; it returns early unless the batcher's shadow
 * revision differs from the drawn one. Moving the node resets the drawn revision to -1 to force
 * that difference.
 */
#include "engine/gfx/sunlight.h"

#include "engine/base/time.h"
#include "engine/gfx/render_pass.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/node.h"

namespace {

// The map's edges move in steps, so that most edits leave its texels where they are.
constexpr float kEdgeStep = 2;
// How far behind the last caster a shadow still falls.
constexpr float kShadowReach = 500;

// A square box in the sun's view around all that casts.
Bounds CasterBox(Batcher& batcher, const float4x4& view, float leastSide) {
    Bounds box;
    for (auto& [key, batch] : batcher.batches()) {
        if (!batch.castsShadow()) continue;
        batch.Upload();
        box.Encapsulate(batch.bounds().Transformed(view));
    }
    // Without casters the box is put around the origin, and the rounding below makes it 4 wide.
    if (box.empty()) box.Encapsulate(float3(0));
    // The quarter step leaves a margin of at least 0.5. Casters from 3 to 7 give a box from 2 to
    // 8, and so do casters from 3.2 to 6.9.
    box.min = glm::floor(box.min / kEdgeStep - 0.25f) * kEdgeStep;
    box.max = glm::ceil(box.max / kEdgeStep + 0.25f) * kEdgeStep;
    const float side = std::max({box.size().x, box.size().y, leastSide});
    box.max = {box.min.x + side, box.min.y + side, box.max.z + kShadowReach};
    return box;
}

}  // namespace

void Sunlight::OnEnable() {
    Renderer::Instance()->sun = this;
}

void Sunlight::OnDisable() {
    Renderer::Instance()->sun = nullptr;
}

void Sunlight::RefreshShadows(Batcher& batcher, int lagFrames) {
    if (drawnRevision_ == batcher.shadowRevision()) return;
    // With a lag of 3, a map drawn in frame 10 is kept in frames 11 and 12 and redrawn in 13. The
    // drawn revision stays old meanwhile, so the change is not forgotten.
    if (map_ && Time::frameCount() - drawnFrame_ < lagFrames) return;
    drawnRevision_ = batcher.shadowRevision();
    drawnFrame_ = Time::frameCount();
    if (!map_) {
        map_ = std::make_shared<RenderTexture>(mapSize, mapSize,
                                               TargetFormat{TargetFormat::ShadowMap});
    }

    const float4x4 view = node().worldToLocal();
    const Bounds box = CasterBox(batcher, view, finestTexel * static_cast<float>(mapSize));
    const float4x4 projection =
        Orthographic(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z);
    RenderPass pass;
    pass.SetTarget(map_);
    pass.SetView(view, projection);
    GraphicsDevice::Instance()->Clear(std::nullopt);
    for (auto& [key, batch] : batcher.batches()) {
        if (!batch.castsShadow()) continue;
        const int indexCount = batch.Upload();  // which may give it a new buffer
        pass.Draw(batch.geometry(), indexCount, *batch.material().shadowCaster);
    }

    const float texel = 1.0f / static_cast<float>(mapSize);
    PropertyBlock& globals = Shader::globals();
    globals.Set("_SunDirection", float4(-node().forward(), 0));
    globals.Set("_ShadowMap", map_);
    // Halving and then adding 0.5 takes the projection's -1 to 1 to the map's 0 to 1.
    globals.Set("_ShadowMatrix", Trs(float3(0.5f), quaternion(), float3(0.5f)) * projection * view);
    globals.Set("_ShadowTexel", float4(texel, texel * box.size().x, 0, 0));
}
