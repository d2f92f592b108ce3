/*
 * Works out boxes, ray distances and camera visibility from dot products and absolute values,
 * without visiting the eight corners of a box.
 */
#include "engine/math/shapes.h"

Bounds Bounds::Transformed(const float4x4& matrix) const {
    if (empty()) return {};
    const float3 half = extents();
    // Each column adds its absolute share: a box of half size 1 turned 45 degrees about y reaches
    // 0.71 + 0.71 = 1.41 along x.
    const float3 reach = glm::abs(float3(matrix[0])) * half.x +
                         glm::abs(float3(matrix[1])) * half.y +
                         glm::abs(float3(matrix[2])) * half.z;
    const float3 middle = TransformPoint(matrix, center());
    return {middle - reach, middle + reach};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    // The negation refuses NaN as well, along with a ray that starts on the plane.
    if (!(distance > 0)) return std::nullopt;
    return distance;
}

Frustum::Frustum(const float4x4& viewProjection) {
    const float4x4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // In clip space a visible point has -w <= x, y, z <= w, which gives a sum and a difference
        // for each axis. Touches tests only signs, so the planes need no normalising.
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const float3 center = bounds.center(), extents = bounds.extents();
    return std::all_of(planes_.begin(), planes_.end(), [&](const float4& plane) {
        const float3 normal(plane);
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}
