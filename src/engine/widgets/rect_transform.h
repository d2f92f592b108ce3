#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

// Gives a node of the interface a rectangle, tied to its parent's by two anchors.
//
// The node's local position is where the pivot lies. Either may be written: moving the node, as a
// tween does, moves the anchored position with it.
class RectTransform final : public Component {
public:
    // In the node's own space, whose origin is the pivot.
    Rect rect() const;
    float2 size() const;
    // The box round it, in pixels.
    Rect screenRect() const;
    // Null when the parent has no rectangle, which counts as an empty one.
    RectTransform* parent() const;

    // Fractions of the parent's rectangle.
    float2 anchorMin() const { return anchorMin_; }
    float2 anchorMax() const { return anchorMax_; }
    void SetAnchors(float2 min, float2 max);
    // A fraction of its own.
    float2 pivot() const { return pivot_; }
    void SetPivot(float2 pivot);

    // The size, less the room between the anchors.
    float2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(float2 sizeDelta);
    // Along one axis (0 or 1), whatever the anchors are.
    void SetExtent(int axis, float extent);
    // From the anchors to the pivot.
    float2 anchoredPosition() const;
    void SetAnchoredPosition(float2 position);

    // From each anchor to its corner.
    float2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    float2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void SetOffsets(float2 min, float2 max);

    // Puts the node where the anchors say. The canvas does so whenever anything has changed.
    void Place();

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override;

private:
    template <class Value>
    void Change(Value& field, Value value);
    float2 AnchorPoint() const;

    float2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    float2 sizeDelta_{100};
    float2 anchoredPosition_;
    // As Place left them.
    float2 placedPosition_;
    Rect placedRect_;
};
