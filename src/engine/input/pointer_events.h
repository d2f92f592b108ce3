// Components hear of the pointer by also deriving from these. An event goes to the running handlers
// on the nearest node, from the one under the pointer upwards, that has any of its kind.
#pragma once

#include "engine/math/vectors.h"

class Node;

struct PointerEvent {
    static constexpr int kLeftButton = -1, kRightButton = -2, kMiddleButton = -3;

    int pointerId = kLeftButton;  // 0 and up for touches
    float2 position;              // pixels from the lower left
    float2 delta;                 // since the last frame
    float2 pressPosition;
    float scroll = 0;         // notches of the wheel
    Node* pressed = nullptr;  // what was under the pointer when it went down
    bool dragging = false;

    bool primary() const { return pointerId >= kLeftButton; }
};

// Told on every node that the pointer comes over or leaves, parents of the one beneath it included.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a drag on another node takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the release is over the same node and ends no drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// A drag ended over this node.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent&) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

// Says what lies under a point of the screen. The highest order that finds anything wins.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    virtual int raycastOrder() const = 0;
    virtual Node* NodeAt(float2 pixel) = 0;
    // Whether the wheel over its nodes, when none of them scrolls, makes a pinch.
    virtual bool allowsWheelPinch() const { return false; }

protected:
    // Call these from OnEnable and OnDisable.
    void StartRaycasting();
    void StopRaycasting();
};
