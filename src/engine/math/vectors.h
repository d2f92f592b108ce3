// Vectors, matrices and rotations. Space is left-handed with y up and z forward; matrices are
// columns. A default vector is zero, a default matrix or rotation the identity.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using int2 = glm::ivec2;
using int3 = glm::ivec3;
using int4 = glm::ivec4;
using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using float3x3 = glm::mat3;
using float4x4 = glm::mat4;
using quaternion = glm::quat;

struct int2x2 {
    int2 c0, c1;
    bool operator==(const int2x2&) const = default;
};

struct int3x2 {
    int3 c0, c1;
    bool operator==(const int3x2&) const = default;
};

struct float3x2 {
    float3 c0, c1;
    bool operator==(const float3x2&) const = default;
};

constexpr float kPi = 3.14159265f;
inline constexpr float3 kRight{1, 0, 0};
inline constexpr float3 kUp{0, 1, 0};
inline constexpr float3 kForward{0, 0, 1};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// Not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrintf(value));
}

template <class Vector>
float LengthSquared(const Vector& vector) {
    return glm::dot(vector, vector);
}

// The zero vector for a length of 0.00001 or less.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

// Degrees, applied about z, then x, then y.
quaternion EulerRotation(float3 degrees);
// The inverse of EulerRotation, each angle in 0 to 360.
float3 EulerAngles(quaternion rotation);
quaternion AxisRotation(float3 axis, float degrees);
// Turns z to `forward` and y towards `up`. Any vectors will do: a zero `forward` gives the
// identity.
quaternion LookRotation(float3 forward, float3 up = kUp);
// Normalised linear blend along the shorter arc; t is clamped.
quaternion Nlerp(quaternion from, quaternion to, float t);

float4x4 Translation(float3 offset);
// Translation * rotation * scale.
float4x4 Trs(float3 position, quaternion rotation, float3 scale);
// The lengths of the three axes; x is negative when the matrix mirrors.
float3 LossyScale(const float4x4& matrix);
bool Mirrors(const float4x4& matrix);

// Projections for a viewer who looks along +z.
float4x4 Perspective(float verticalDegrees, float aspect, float near, float far);
float4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);

inline float3 TransformVector(const float4x4& matrix, float3 vector) {
    return float3(matrix[0] * vector.x + matrix[1] * vector.y + matrix[2] * vector.z);
}

inline float3 TransformPoint(const float4x4& matrix, float3 point) {
    return TransformVector(matrix, point) + float3(matrix[3]);
}

template <int N>
struct std::hash<glm::vec<N, int>> {
    size_t operator()(const glm::vec<N, int>& vector) const noexcept {
        uint64_t mixed = 0;
        for (int i = 0; i < N; ++i) {
            mixed = (mixed ^ static_cast<uint32_t>(vector[i])) * 0x9E3779B97F4A7C15u;
            mixed ^= mixed >> 32;
        }
        return mixed;
    }
};

template <>
struct std::hash<int2x2> {
    size_t operator()(const int2x2& pair) const noexcept {
        return std::hash<int4>()(int4(pair.c0, pair.c1));
    }
};
