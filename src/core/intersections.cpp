#include "core/intersections.h"

#include <cmath>

namespace Qz::Utils::Intersections {
namespace {

// How far the box's furthest corner lies from its centre along the axis.
float Reach(const float4x4& box, float3 axis) {
    return std::abs(glm::dot(float3(box[0]), axis)) + std::abs(glm::dot(float3(box[1]), axis)) +
           std::abs(glm::dot(float3(box[2]), axis));
}

}  // namespace

bool OrientedBoxOrientedBox(const float4x4& box0, const float4x4& box1) {
    const float3 offset(box1[3] - box0[3]);
    // Parallel edges give a zero axis, which never separates.
    const auto separates = [&](float3 axis) {
        return std::abs(glm::dot(offset, axis)) > Reach(box0, axis) + Reach(box1, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(float3(box0[i])) || separates(float3(box1[i]))) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(float3(box0[i]), float3(box1[j])))) return false;
        }
    }
    return true;
}

}  // namespace Qz::Utils::Intersections
