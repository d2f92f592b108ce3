/*
 * Derives a node's rectangle from its anchors, size delta and pivot, and keeps the node's position
 * in step. The setters end in Change, which calls Place before and after writing a field. Place
 * moves the node and, if its rectangle changed, goes on to the child rectangles and then tells the
 * node's widgets. Sizes are worked out on demand, up through the parents where the anchors are
 * apart.
 */
#include "engine/widgets/rect_transform.h"

#include <utility>

#include "engine/widgets/widget.h"

RectTransform* RectTransform::parent() const {
    const Node* above = node().parent();
    return above ? above->TryGet<RectTransform>() : nullptr;
}

float2 RectTransform::size() const {
    const float2 span = anchorMax_ - anchorMin_;
    const RectTransform* above = span == float2(0) ? nullptr : parent();
    return above ? above->size() * span + sizeDelta_ : sizeDelta_;
}

Rect RectTransform::rect() const {
    const float2 extent = size();
    return {-pivot_.x * extent.x, -pivot_.y * extent.y, extent.x, extent.y};
}

Rect RectTransform::screenRect() const {
    const Rect own = rect();
    const Bounds flat{float3(own.min(), 0), float3(own.max(), 0)};
    const Bounds box = flat.Transformed(node().localToWorld());
    return Rect::FromMinMax(box.min, box.max);
}

float2 RectTransform::AnchorPoint() const {
    const RectTransform* above = parent();
    if (!above) return float2(0);
    const Rect room = above->rect();
    // The pivot picks a point between the anchors: in a room from -100 to 100, anchors at 0.25 and
    // 0.75 with a pivot of 0.5 give 0.
    return room.min() + room.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

float2 RectTransform::anchoredPosition() const {
    const float2 position = node().localPosition();
    // A position other than the one Place left means the node was moved directly, so the offset is
    // taken from the node. Otherwise the stored offset holds, even if the parent has since been
    // resized.
    return position == placedPosition_ ? anchoredPosition_ : position - AnchorPoint();
}

template <class Value>
void RectTransform::Change(Value& field, Value value) {
    // Takes in a direct move of the node while the old fields still apply. Without it, the second
    // Place would measure that move against the new anchors, or let it override a newly set
    // position.
    Place();
    if (field == value) return;
    field = value;
    // One that does not run invalidates when it starts.
    if (running()) Widget::Invalidate();
    Place();
}

void RectTransform::SetAnchors(float2 min, float2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void RectTransform::SetPivot(float2 pivot) {
    Change(pivot_, pivot);
}

void RectTransform::SetSizeDelta(float2 sizeDelta) {
    Change(sizeDelta_, sizeDelta);
}

void RectTransform::SetExtent(int axis, float extent) {
    const RectTransform* above = parent();
    const float span = above ? above->size()[axis] * (anchorMax_ - anchorMin_)[axis] : 0;
    // In a parent 400 wide with anchors at 0 and 1, an extent of 300 stores a size delta of -100.
    Change(sizeDelta_[axis], extent - span);
}

void RectTransform::SetAnchoredPosition(float2 position) {
    Change(anchoredPosition_, position);
}

void RectTransform::SetOffsets(float2 min, float2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * pivot_);
}

void RectTransform::Place() {
    anchoredPosition_ = anchoredPosition();
    placedPosition_ = AnchorPoint() + anchoredPosition_;
    const float3 position(placedPosition_, node().localPosition().z);
    if (position != node().localPosition()) node().SetLocalPosition(position);

    // Stores the new rectangle and compares the previous one. An unchanged rectangle ends the
    // descent here, since the children depend on it and not on where the node lies.
    if (const Rect now = rect(); std::exchange(placedRect_, now) == now) return;
    for (Node& child : node().children()) {
        if (auto* below = child.TryGet<RectTransform>()) below->Place();
    }
    std::vector<Widget*> widgets;
    node().Collect(widgets);
    for (Widget* widget : widgets) widget->OnRectResized();
}

void RectTransform::OnEnable() {
    Widget::Invalidate();
    Place();
}

void RectTransform::OnDisable() {
    Widget::Invalidate();
}

void RectTransform::OnNodeChanged() {
    if (running()) Widget::Invalidate();
}
