/*
 * Works out a collider's box in the world as a matrix, and from it the axis-aligned bounds around
 * that box.
 */
#include "props/prop_collider.h"

#include <utility>

#include "engine/scene/node.h"

namespace Vellmark::Props {

float4x4 PropCollider::GetMatrix() const {
    const float4x4& pose = node().localToWorld();
    const float3 extents = localBounds.extents();
    float4 x = pose[0] * extents.x, z = pose[2] * extents.z;
    // With x = (2,0,0) and z = (0,0,2) the axes become (1,0,1) and (-1,0,1), whose corners fall on
    // x and z.
    if (layer == Layer::Anchor) std::tie(x, z) = std::pair((x + z) / 2.0f, (z - x) / 2.0f);
    return {x, pose[1] * extents.y, z, pose * float4(localBounds.center(), 1)};
}

void PropCollider::CalculateWorldBounds() {
    worldBox_ = GetMatrix();
    const float3 center(worldBox_[3]);
    const float3 reach(glm::abs(worldBox_[0]) + glm::abs(worldBox_[1]) + glm::abs(worldBox_[2]));
    worldBounds = {center - reach, center + reach};
}

}  // namespace Vellmark::Props
