/*
 * Draws a frame from the registered cameras, the sun and the overlays. DrawFrame refreshes the
 * batcher first, because the shadows and the views both read its batches; then come the cameras,
 * the optional smoothing filter and the overlays. For a view, a DrawList gathers batches, single
 * renderers and extra meshes, drops what the camera cannot see, and sorts the rest. Items with an
 * underlay material go first into a target of their own, which the main draws can read as a
 * texture.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>

#include "engine/app/display.h"
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/render_pass.h"
#include "engine/gfx/sunlight.h"
#include "engine/scene/node.h"

namespace {

constexpr int kScreenSamples = 4;
// While the scene keeps changing, its shadows may lag by this many frames.
constexpr int kShadowLagFrames = 3;

// What one camera sees, in the order to draw it.
class DrawList {
public:
    explicit DrawList(const Camera& camera)
        : frustum_(camera.projectionMatrix() * camera.viewMatrix()),
          eye_(camera.node().position()),
          mask_(camera.cullingMask) {}

    void Add(Batch& batch) {
        Add({.material = &batch.material(), .batch = &batch}, batch.key().layer, batch.bounds());
    }

    // The item keeps the addresses of the mesh, material, matrix and properties, so they must stay
    // in place until the list is drawn.
    void Add(Mesh& mesh, const Material& material, const float4x4& matrix,
             const PropertyBlock* properties, int layer) {
        Add({.material = &material, .mesh = &mesh, .matrix = &matrix, .properties = properties},
            layer, mesh.bounds().Transformed(matrix));
    }

    bool hasUnderlay() const { return !underlay_.empty(); }
    void DrawUnderlay(RenderPass& pass) { Draw(pass, underlay_); }
    void Draw(RenderPass& pass) { Draw(pass, items_); }

private:
    // A batch, or a mesh by itself.
    struct Item {
        const Material* material;
        float depth = 0;
        Batch* batch = nullptr;
        Mesh* mesh = nullptr;
        const float4x4* matrix = nullptr;
        const PropertyBlock* properties = nullptr;
    };

    static void Draw(RenderPass& pass, std::vector<Item>& items) {
        // The queue decides first and the depth only within a queue. Equal items keep the order in
        // which they were added.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return std::pair(a.material->queue, a.depth) < std::pair(b.material->queue, b.depth);
        });
        for (const Item& item : items) {
            if (item.batch) {
                // A statement of its own, because uploading may replace the buffer that
                // `geometry()` returns.
                const int indexCount = item.batch->Upload();
                pass.Draw(item.batch->geometry(), indexCount, *item.material);
            } else {
                pass.Draw(*item.mesh, *item.material, *item.matrix, item.properties);
            }
        }
    }

    void Add(Item item, int layer, const Bounds& bounds) {
        if (!(mask_ & MaskOfLayer(layer)) || !frustum_.Touches(bounds)) return;
        const float distance = glm::distance(eye_, bounds.center());
        // Opaque items at distances 5 and 9 are drawn in that order, so that near ones hide far
        // ones early. Transparent ones get -5 and -9, which puts the far one first, as blending
        // needs.
        item.depth = item.material->queue < RenderQueue::kTransparent ? distance : -distance;
        (item.material->underlay ? underlay_ : items_).push_back(item);
    }

    Frustum frustum_;
    float3 eye_;
    LayerMask mask_;
    std::vector<Item> items_, underlay_;
};

void ClearViewport(const Camera& camera) {
    if (camera.clear == Camera::Clear::Nothing) return;
    GraphicsDevice& device = *GraphicsDevice::Instance();
    const bool color = camera.clear == Camera::Clear::ColorAndDepth;
    // Clear takes no area, so the camera's rectangle has to be set beforehand.
    device.SetClip(camera.pixelRect);
    // Without a color only the depth is cleared.
    device.Clear(color ? std::optional(camera.backgroundColor) : std::nullopt);
}

// Spans -1 to 1, the whole of clip space when the matrices are identity.
MeshPtr MakeBlitQuad() {
    return std::make_shared<Mesh>(
        MeshData{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                 .uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                 .triangles = {0, 1, 2, 2, 3, 0}});
}

// Replaces a target that is missing or has another size.
const RenderTexturePtr& Fit(RenderTexturePtr& target, int2 size, int samples = 1) {
    // Keeps a target at least one pixel wide and high: half of a 1 by 600 viewport would be 0 by
    // 300 and becomes 1 by 300.
    size = glm::max(size, 1);
    if (!target || int2(target->width(), target->height()) != size) {
        target = std::make_shared<RenderTexture>(size.x, size.y, TargetFormat{.samples = samples});
    }
    return target;
}

}  // namespace

RenderTexture& Renderer::screen() {
    const EdgeSmoothing smoothing = GraphicsDevice::Instance()->edgeSmoothing();
    return *Fit(screen_, Screen::size(), smoothing == EdgeSmoothing::Samples ? kScreenSamples : 1);
}

void Renderer::DrawFrame() {
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->order < b->order; });
    // The filter costs an extra target and a blit, so it takes both the device's setting and at
    // least one camera that asks for it.
    const bool filtered = GraphicsDevice::Instance()->edgeSmoothing() == EdgeSmoothing::Filter &&
                          std::ranges::any_of(cameras, &Camera::smoothEdges);
    // Null lets SetTarget fall back to the screen itself.
    const RenderTexturePtr view = filtered ? Fit(unfiltered_, Screen::size()) : nullptr;
    // Only a camera that draws to the whole screen and clears its color counts. One with a target
    // or a rectangle would leave old pixels standing.
    const bool cleared = std::any_of(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return !camera->target && !camera->pixelRect &&
               camera->clear == Camera::Clear::ColorAndDepth;
    });
    if (!cleared) {
        RenderPass().SetTarget(view);
        GraphicsDevice::Instance()->Clear(kBlack);
    }

    batcher_.Refresh();
    if (sun && !cameras.empty()) sun->RefreshShadows(batcher_, kShadowLagFrames);
    for (const Camera* camera : cameras) DrawView(*camera, view, frameDraws);
    // Comes before the overlays, which are thereby left out of the smoothing.
    if (filtered) Graphics::Blit(view, nullptr, Material::FromShader("engine/smooth_edges"));
    DrawOverlays();
}

void Renderer::DrawCamera(const Camera& camera) {
    batcher_.Refresh();
    // No lag is allowed here, so a changed shadow map is redrawn at once. The meshes in
    // `frameDraws` are left out of such a view.
    if (sun) sun->RefreshShadows(batcher_, 0);
    DrawView(camera, nullptr, {});
}

void Renderer::DrawView(const Camera& camera, const RenderTexturePtr& view,
                        std::span<const MeshDraw> extras) {
    DrawList list(camera);
    for (auto& [key, batch] : batcher_.batches()) list.Add(batch);
    for (const MeshRenderer* loner : batcher_.loners()) {
        const Node& node = loner->node();
        list.Add(*loner->mesh(), *loner->material(), node.localToWorld(), loner->properties(),
                 node.layer());
    }
    for (const MeshDraw& draw : extras) {
        list.Add(*draw.mesh, *draw.material, draw.matrix, &draw.properties, draw.layer);
    }

    RenderPass pass;
    pass.SetView(camera.viewMatrix(), camera.projectionMatrix());
    // A viewport of 1280 by 720 gets an underlay of 640 by 360. It has to be finished before the
    // main target is set, as the pass draws to one target at a time.
    if (list.hasUnderlay()) {
        const PixelRect viewport = camera.viewport();
        pass.SetTarget(Fit(underlay_, int2(viewport.width, viewport.height) / 2));
        GraphicsDevice::Instance()->Clear(kTransparent);
        list.DrawUnderlay(pass);
    } else if (!noUnderlay_) {
        // A single zeroed pixel stands in for the underlay, so that "_UnderlayTex" is always set
        // to a texture.
        noUnderlay_ = std::make_shared<Texture>(Picture(1, 1));
    }
    globals.Set("_UnderlayTex", list.hasUnderlay() ? underlay_ : noUnderlay_);

    // The camera's own target wins over `view`; if both are null, the pass draws to the screen.
    pass.SetTarget(camera.target ? camera.target : view, camera.pixelRect);
    ClearViewport(camera);
    list.Draw(pass);
}

void Renderer::DrawOverlays() {
    std::stable_sort(overlays.begin(), overlays.end(), [](const Overlay* a, const Overlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    // Loops over a copy, so an overlay may change the list while it draws without upsetting the
    // loop.
    for (Overlay* overlay : std::vector(overlays)) {
        RunGuarded([overlay] {
            CommandBuffer commands;
            overlay->DrawOverlay(commands);
            commands.Execute();
        });
    }
}

void Renderer::Blit(RenderPass& pass, const TexturePtr& source, const Material* material) {
    if (!blitQuad_) {
        blitQuad_ = MakeBlitQuad();
        blitMaterial_ = Material::FromShader("engine/blit");
    }
    // Works on a copy, so the caller's material keeps its state and properties. Of the state only
    // the blending is taken over.
    Material covering = material ? *material : *blitMaterial_;
    covering.state = {covering.state.blend, RenderState::Cull::None, false, false};
    covering.properties.Set("_MainTex", source);
    // The first two numbers are the size of a texel, the last two the size of the texture in
    // pixels.
    covering.properties.Set("_MainTexel",
                            float4(source->texelSize(), source->width(), source->height()));
    pass.Draw(*blitQuad_, covering, float4x4(1), nullptr);
}
