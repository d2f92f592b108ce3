/*
 * Builds rotations and transformation matrices on top of GLM and reads them back. Rotations come
 * from turns about single axes or from three perpendicular axes. EulerAngles and LossyScale go the
 * other way, taking angles and lengths from matrix columns.
 */
#include "engine/math/vectors.h"

#include <glm/gtc/matrix_transform.hpp>

quaternion AxisRotation(float3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

quaternion EulerRotation(float3 degrees) {
    return AxisRotation(kUp, degrees.y) * AxisRotation(kRight, degrees.x) *
           AxisRotation(kForward, degrees.z);
}

float3 EulerAngles(quaternion rotation) {
    const float3x3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // The z axis is (cos x sin y, -sin x, cos x cos y), so x comes out between -90 and 90 degrees,
    // and `level` is cos x.
    float3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, the turns about y and z are one and the same.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

quaternion LookRotation(float3 forward, float3 up) {
    const float3 z = Normalized(forward);
    if (z == float3(0)) return {};
    float3 x = Normalized(glm::cross(Normalized(up), z));
    // Here `up` is zero or parallel to z. Near the vertical kUp would fail too, so a horizontal
    // vector takes its place: looking straight up or straight down, x becomes kRight both times.
    if (x == float3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : -kForward * z.y, z));
    return glm::quat_cast(float3x3(x, glm::cross(z, x), z));
}

quaternion Nlerp(quaternion from, quaternion to, float t) {
    // A quaternion and its negative are the same rotation; the one nearer to `from` gives the
    // shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    const float weight = Clamp01(t);
    return glm::normalize(from * (1 - weight) + to * weight);
}

float4x4 Translation(float3 offset) {
    float4x4 matrix(1);
    matrix[3] = float4(offset, 1);
    return matrix;
}

float4x4 Trs(float3 position, quaternion rotation, float3 scale) {
    const float3x3 axes = glm::mat3_cast(rotation);
    return {float4(axes[0] * scale.x, 0), float4(axes[1] * scale.y, 0),
            float4(axes[2] * scale.z, 0), float4(position, 1)};
}

bool Mirrors(const float4x4& matrix) {
    return glm::dot(glm::cross(float3(matrix[0]), float3(matrix[1])), float3(matrix[2])) < 0;
}

float3 LossyScale(const float4x4& matrix) {
    const auto length = [&](int axis) { return glm::length(float3(matrix[axis])); };
    // A mirror is charged to x whichever axis was flipped: a scale of (1, -2, 3) comes back as
    // (-1, 2, 3).
    return {Mirrors(matrix) ? -length(0) : length(0), length(1), length(2)};
}

float4x4 Perspective(float verticalDegrees, float aspect, float near, float far) {
    return glm::perspectiveLH_NO(glm::radians(verticalDegrees), aspect, near, far);
}

float4x4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return glm::orthoLH_NO(left, right, bottom, top, near, far);
}
