#include "core/extra_math.h"

#include <cmath>

#include "engine/scene/node.h"

namespace Qz::Utils::ExtraMath {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// A point on an edge may be rounded this far out of the quad.
constexpr double kEdgeTolerance = 1e-5;

using double2 = glm::dvec2;

double Cross(double2 a, double2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InUnitRange(double value) {
    return value >= -kEdgeTolerance && value <= 1 + kEdgeTolerance;
}

}  // namespace

float2 Rotate2D(float2 vector, float degrees) {
    const double radians = degrees * kDegreesToRadians;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {c * vector.x - s * vector.y, s * vector.x + c * vector.y};
}

float2 InvBilinear(float2 p0, float2 p1, float2 p2, float2 p3, float2 p) {
    constexpr float2 kOutside{-1, -1};
    const double2 origin(p0);
    const double2 e = double2(p1) - origin, f = double2(p3) - origin, h = double2(p) - origin;
    const double2 g = double2(p2) - origin - e - f;

    const double k0 = Cross(h, e), k1 = Cross(e, f) + Cross(h, g), k2 = Cross(g, f);
    const double discriminant = k1 * k1 - 4 * k0 * k2;
    if (discriminant < 0) return kOutside;

    // The schoolbook formula divides by k2, which vanishes as the quad nears a parallelogram.
    const double q = -0.5 * (k1 + std::copysign(std::sqrt(discriminant), k1));
    for (const double v : {k0 / q, q / k2}) {
        // A projection, since either coordinate of the line at v may be constant.
        const double2 along = e + g * v;
        const double u = glm::dot(h - f * v, along) / glm::dot(along, along);
        if (InUnitRange(u) && InUnitRange(v)) return glm::clamp(float2(u, v), 0.0f, 1.0f);
    }
    return kOutside;
}

int BinarySearchTransformX(const Node& parent, float x, int marginMin, int marginMax) {
    return BinarySearchRange(marginMin, parent.childCount() - 1 - marginMax, [&](int index) {
        return parent.child(index).localPosition().x <=> x;
    });
}

}  // namespace Qz::Utils::ExtraMath
