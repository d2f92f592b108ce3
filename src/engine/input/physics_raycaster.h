#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// Lets the pointer reach colliders, as the camera on the same node sees them. It lies beneath every
// other raycaster.
class PhysicsRaycaster final : public Component, public PointerRaycaster {
public:
    LayerMask mask = kAllLayers;
    // What the pointer is over where its ray hits nothing, so that a drag can start on the sky.
    Node* backdrop = nullptr;

    int raycastOrder() const override;
    Node* NodeAt(float2 pixel) override;
    bool allowsWheelPinch() const override { return true; }

    void OnEnable() override { StartRaycasting(); }
    void OnDisable() override { StopRaycasting(); }
};
