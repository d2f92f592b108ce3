/*
 * Casts the camera's ray through a pixel, limited by farClip and mask, and returns the hit
 * collider's node or else the backdrop, which may be null.
 */
#include "engine/input/physics_raycaster.h"

#include <limits>

#include "engine/gfx/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

int PhysicsRaycaster::raycastOrder() const {
    return std::numeric_limits<int>::min();
}

Node* PhysicsRaycaster::NodeAt(float2 pixel) {
    const Camera& camera = node().Get<Camera>();
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(pixel), camera.farClip, mask);
    return hit ? &hit->collider->node() : backdrop;
}
