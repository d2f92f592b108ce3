#pragma once

#include <utility>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

class Node;

namespace Qz::Utils::ExtraMath {

// Rotates the values left: each takes that of the next, and the last that of the first.
template <class T, class... More>
constexpr void Swap(T& a, T& b, More&... more) {
    std::swap(a, b);
    if constexpr (sizeof...(more) > 0) Swap(b, more...);
}

// A quarter turn clockwise.
constexpr float2 Rotate2D90(float2 vector) {
    return {vector.y, -vector.x};
}
constexpr float2 Rotate2D180(float2 vector) {
    return {-vector.x, -vector.y};
}
constexpr float2 Rotate2D270(float2 vector) {
    return {-vector.y, vector.x};
}
// Counter-clockwise.
float2 Rotate2D(float2 vector, float degrees);
constexpr float3 Rotate90Y(float3 vector) {
    return {vector.z, vector.y, -vector.x};
}

constexpr float3 GetXYZfromXZ(float2 xz, float y = 0) {
    return {xz.x, y, xz.y};
}
constexpr float4 GetXYZWfromXZ(float2 xz, float y, float w) {
    return {xz.x, y, xz.y, w};
}
constexpr float2 GetXZ(float3 xyz) {
    return {xyz.x, xyz.z};
}

template <class Vector>
[[nodiscard]] constexpr Vector SetX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
[[nodiscard]] constexpr Vector SetY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

[[nodiscard]] constexpr float4 SetW(float3 vector, float w) {
    return {vector, w};
}
[[nodiscard]] constexpr Color SetA(Color color, float a) {
    return {color.r, color.g, color.b, a};
}

constexpr float Pow2(float x) {
    return x * x;
}
// Positive when b lies counter-clockwise of a.
constexpr float Cross2(float2 a, float2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float3 GetClampedMagnitude(float3 vector, float maxMagnitude) {
    const float squared = LengthSquared(vector);
    return squared <= Pow2(maxMagnitude) ? vector : vector / std::sqrt(squared) * maxMagnitude;
}

// A hex box runs from the cube position c0 to c1, both included.
template <class Scalar>
constexpr bool Contains(const int3x2& bounds, glm::vec<3, Scalar> pos) {
    const glm::vec<3, Scalar> min(bounds.c0), max(bounds.c1);
    return pos.x >= min.x && pos.y >= min.y && pos.z >= min.z && pos.x <= max.x && pos.y <= max.y &&
           pos.z <= max.z;
}

inline bool OnEdge(const int3x2& bounds, int3 pos) {
    return Contains(bounds, pos) &&
           (glm::any(glm::equal(pos, bounds.c0)) || glm::any(glm::equal(pos, bounds.c1)));
}

[[nodiscard]] inline int3x2 Encapsulate(const int3x2& bounds, int3 hexPos3) {
    return {glm::min(bounds.c0, hexPos3), glm::max(bounds.c1, hexPos3)};
}

[[nodiscard]] inline float2 Encapsulate(float2 minMax, float value) {
    return {glm::min(minMax.x, value), glm::max(minMax.y, value)};
}

// Truncated toward zero.
inline int3 Center(const int3x2& bounds) {
    return (bounds.c0 + bounds.c1) / 2;
}

// Where p lies in the quad: u runs from p0 to p1 and v from p0 to p3. (-1, -1) outside it.
float2 InvBilinear(float2 p0, float2 p1, float2 p2, float2 p3, float2 p);

// Searches the sorted indices lo to hi. `order(index)` is below zero when that element comes before
// the value, and above when after. Gives a match, or ~(where to insert); -1 for an empty range.
template <class Order>
int BinarySearchRange(int lo, int hi, Order order) {
    if (hi < lo) return -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const auto side = order(mid);
        if (side == 0) return mid;
        if (side > 0) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return ~lo;
}

// The same over a list sorted by `key(element)`. A key that is not a number counts as smaller.
template <class List, class Value, class Key = std::identity>
int BinarySearch(const List& list, const Value& value, Key key = {}) {
    return BinarySearchRange(0, static_cast<int>(std::size(list)) - 1,
                             [&](int index) { return std::invoke(key, list[index]) <=> value; });
}

// The same over the children by their local x, leaving out so many at either end.
int BinarySearchTransformX(const Node& parent, float x, int marginMin, int marginMax);

}  // namespace Qz::Utils::ExtraMath
