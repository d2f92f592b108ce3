#pragma once

#include <string>

#include "engine/widgets/rect_transform.h"

namespace Kit {

// Points of a rectangle, as fractions of it.
inline constexpr float2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr float2 kLeftSide{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRightSide{1, 0.5f};
inline constexpr float2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A handle on a node with a rectangle, for laying screens out. Offsets go right and up.
class Box {
public:
    // Gives the node a rectangle if it has none.
    Box(Node& node);                                            // NOLINT: a node stands for its box
    Box(const Component& component) : Box(component.node()) {}  // NOLINT: and so does a component

    Node& node() const { return *node_; }
    RectTransform& rect() const { return node_->Get<RectTransform>(); }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return node_->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {
        return node_->Get<T>();
    }

    // A new, empty box that fills this one.
    Box Child(std::string name) const;

    // A fixed size; a box that filled its parent is now centred in it.
    Box Size(float width, float height) const;
    Box Width(float width) const { return Extent(0, width); }
    Box Height(float height) const { return Extent(1, height); }
    // Puts that point of the box, at its present size, on the same point of its parent.
    Box At(float2 point, float2 offset = {}) const;
    // The same for a box whose size will change. It also scales and turns about that point.
    Box Pin(float2 point, float2 offset = {}) const;
    // Follows the parent's edges, this far inside them.
    Box Fill(float inset = 0) const { return Fill(inset, inset, inset, inset); }
    Box Fill(float left, float bottom, float right, float top) const;
    // A strip across the parent's top or bottom, `inset.x` from its sides and `inset.y` from that
    // edge.
    Box AlongTop(float height, float2 inset = {}) const;
    Box AlongBottom(float height, float2 inset = {}) const;
    // In a row or column, it takes a share of the room that is left.
    Box Flex() const;

    Box Named(std::string name) const;
    Box Hidden() const;

private:
    Box Extent(int axis, float extent) const;

    Node* node_;
};

}  // namespace Kit
