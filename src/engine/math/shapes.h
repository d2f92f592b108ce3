#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/math/vectors.h"

// From its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(float2 min, float2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    float2 min() const { return {x, y}; }
    float2 max() const { return {x + width, y + height}; }
    float2 size() const { return {width, height}; }
    float2 center() const { return min() + size() * 0.5f; }
    bool Contains(float2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

// In pixels, from its lower left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// An axis-aligned box. The default one is empty, and takes the first thing it is grown by.
struct Bounds {
    float3 min{std::numeric_limits<float>::max()};
    float3 max{std::numeric_limits<float>::lowest()};

    static Bounds FromCenterSize(float3 center, float3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    bool empty() const { return min.x > max.x; }
    float3 center() const { return (min + max) * 0.5f; }
    float3 size() const { return max - min; }
    float3 extents() const { return size() * 0.5f; }
    void Encapsulate(float3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // Touching counts.
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) &&
               glm::all(glm::lessThanEqual(other.min, max));
    }
    // The smallest box that holds this one after the transformation.
    Bounds Transformed(const float4x4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    float3 origin;
    float3 direction = kForward;  // of unit length

    float3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    float3 normal = kUp;
    float offset = 0;  // dot(normal, p) for every point p of the plane

    static Plane Through(float3 point, float3 normal) { return {normal, glm::dot(normal, point)}; }
    float SignedDistance(float3 point) const { return glm::dot(normal, point) - offset; }
    // How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

// What a camera can see.
class Frustum {
public:
    explicit Frustum(const float4x4& viewProjection);
    // May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<float4, 6> planes_;
};
