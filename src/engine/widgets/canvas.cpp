/*
 * Walks the nodes below the canvas into a flat list of graphics, with the alpha, clip and pointer
 * flag that each inherits. Drawing batches that list from front to end, and NodeAt searches it
 * from the end, where the topmost graphic is. Both rely on Arrange, which walks only if
 * Widget::revision() differs from the one it last noted. FitScreen gives the root its size and
 * scale, and calls Widget::Invalidate when they change.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/app/display.h"

namespace {

// Layouts within layouts settle in a walk each.
constexpr int kMaxWalks = 8;

// Rectangles that do not meet give an empty one, not a negative size: 0 to 10 and 20 to 30 give 20
// to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const float2 min = glm::max(a.min(), b.min());
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.max(), b.max())));
}

bool Covers(const Graphic& graphic, float2 pixel) {
    const float4x4& pose = graphic.node().localToWorld();
    const glm::mat2 axes(pose);
    // A node scaled to nothing has no inverse and cannot be hit.
    if (glm::determinant(axes) == 0) return false;
    return graphic.rectTransform().rect().Contains(glm::inverse(axes) * (pixel - float2(pose[3])));
}

}  // namespace

void Canvas::OnEnable() {
    FitScreen();
    Graphics::AddOverlay(*this);
    StartRaycasting();
}

void Canvas::OnDisable() {
    Graphics::RemoveOverlay(*this);
    StopRaycasting();
}

void Canvas::FitScreen() {
    // At least 1 pixel keeps the scale above 0. A screen of 1920 by 1080 with shortSide 720 gives
    // a scale of 1.5 and a size of 1280 by 720.
    const float2 screen = glm::max(Screen::size(), 1);
    const float scale = std::min(screen.x, screen.y) / shortSide;
    auto& rect = node().Get<RectTransform>();
    if (rect.sizeDelta() == screen / scale && node().localScale().x == scale) return;

    // Nodes that were moved by hand, hidden ones too, must be tied to their anchors before those
    // move.
    std::vector<RectTransform*> rects;
    node().CollectInChildren(rects);
    for (RectTransform* each : rects) each->Place();

    node().SetLocalScale(float3(scale));
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(screen / scale);
    Widget::Invalidate();
}

void Canvas::Arrange() {
    for (int walk = 0; walk < kMaxWalks && arrangedRevision_ != Widget::revision(); ++walk) {
        // Noted before the walk, so that a change made during it leads to another.
        arrangedRevision_ = Widget::revision();
        items_.clear();
        Visit(node(), {.clip = Rect::FromMinMax({0, 0}, Screen::size())});
    }
}

void Canvas::Visit(Node& visited, Item inherited) {
    if (!visited.activeInHierarchy()) return;
    auto* rect = visited.TryGet<RectTransform>();
    if (rect) rect->Place();

    // One buffer serves all levels of the recursion, so it must not be read again once the
    // children are visited.
    widgets_.clear();
    visited.Collect(widgets_);
    std::erase_if(widgets_, [](const Widget* widget) { return !widget->running(); });
    for (Widget* widget : widgets_) widget->Arrange();
    // Only a pose that has been read reports its next change.
    visited.localToWorld();

    if (const auto* group = visited.TryGet<CanvasGroup>(); group && group->running()) {
        inherited.alpha *= group->alpha();
        inherited.takesPointer &= group->blocksRaycasts();
    }
    for (Widget* widget : widgets_) {
        inherited.graphic = dynamic_cast<Graphic*>(widget);
        if (inherited.graphic) items_.push_back(inherited);
    }
    // The clip is narrowed after the node's own graphics are listed, so it affects only what lies
    // below, while a CanvasGroup affects its own node too.
    if (const auto* clip = visited.TryGet<RectClip>(); clip && clip->running()) {
        inherited.clip = Intersection(inherited.clip, clip->rectTransform().screenRect());
    }
    for (Node& child : visited.children()) Visit(child, inherited);
}

Node* Canvas::NodeAt(float2 pixel) {
    Arrange();
    const auto isHit = [&](const Item& item) {
        return item.takesPointer && item.graphic->raycastTarget() && item.clip.Contains(pixel) &&
               Covers(*item.graphic, pixel);
    };
    const auto hit = std::find_if(items_.rbegin(), items_.rend(), isHit);
    return hit == items_.rend() ? nullptr : &hit->graphic->node();
}

// Filling the glyph texture may rearrange it under the meshes that were built before.
void Canvas::BuildBatches() {
    for (int walk = 0; walk < kMaxWalks && batchedRevision_ != Widget::revision(); ++walk) {
        Arrange();
        // Noted after Arrange and before batching, so that a change made while the meshes are
        // built brings another round.
        batchedRevision_ = Widget::revision();
        batcher_.Clear();
        for (const Item& item : items_) {
            batcher_.Add(*item.graphic, node().localScale().x, item.alpha, item.clip);
        }
        batcher_.Finish();
    }
}

void Canvas::DrawOverlay(CommandBuffer& commands) {
    BuildBatches();
    const float2 screen = Screen::size();
    commands.SetProjection(Orthographic(0, screen.x, 0, screen.y, -1, 1));
    batcher_.Draw(commands);
}
