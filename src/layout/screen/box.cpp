/*
 * Places rectangles by setting anchors first, then sizes or offsets measured from them. Later
 * calls overwrite earlier ones, so the order in a chain matters: At keeps the size of that moment,
 * while Fill replaces it.
 */
#include "layout/screen/box.h"

#include "engine/widgets/layouts.h"

namespace Kit {

Box::Box(Node& node) : node_(&node) {
    if (!node.TryGet<RectTransform>()) node.Add<RectTransform>();
}

Box Box::Child(std::string name) const {
    return Box(node_->AddChild(std::move(name))).Fill();
}

Box Box::Size(float width, float height) const {
    return Width(width).Height(height);
}

// Collapses the anchors on this axis to their midpoint, so 0 and 1 become 0.5, and leaves the
// other axis alone.
Box Box::Extent(int axis, float extent) const {
    float2 min = rect().anchorMin(), max = rect().anchorMax();
    min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
    rect().SetAnchors(min, max);
    rect().SetExtent(axis, extent);
    return *this;
}

Box Box::At(float2 point, float2 offset) const {
    const float2 size = rect().size();
    rect().SetAnchors(point, point);
    rect().SetSizeDelta(size);
    // Makes the offset count from the box's own point. With a centred pivot, size 56, point 1 and
    // offset -16, the pivot goes to -16 - 28 = -44, and the edge lies 16 inside.
    rect().SetAnchoredPosition(offset + (rect().pivot() - point) * size);
    return *this;
}

Box Box::Pin(float2 point, float2 offset) const {
    // With the pivot on the point, the correction in At is zero, so a later resize leaves that
    // point in place.
    rect().SetPivot(point);
    return At(point, offset);
}

Box Box::Fill(float left, float bottom, float right, float top) const {
    rect().SetAnchors(kBottomLeft, kTopRight);
    rect().SetOffsets({left, bottom}, {-right, -top});
    return *this;
}

Box Box::AlongTop(float height, float2 inset) const {
    rect().SetAnchors(kTopLeft, kTopRight);
    rect().SetOffsets({inset.x, -inset.y - height}, -inset);
    return *this;
}

Box Box::AlongBottom(float height, float2 inset) const {
    rect().SetAnchors(kBottomLeft, kBottomRight);
    rect().SetOffsets(inset, {-inset.x, inset.y + height});
    return *this;
}

Box Box::Flex() const {
    Add<Flexible>();
    return *this;
}

Box Box::Named(std::string name) const {
    node_->SetName(std::move(name));
    return *this;
}

Box Box::Hidden() const {
    node_->SetActive(false);
    return *this;
}

}  // namespace Kit
