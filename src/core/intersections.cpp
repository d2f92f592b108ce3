#include "core/intersections.h"

#include <algorithm>
#include <cfloat>

namespace Qz::Utils::Intersections {
namespace {

using Points = std::array<float3, 8>;

struct Range {
    float min = FLT_MAX, max = -FLT_MAX;
};

// The box's corners, with the divide of a point transform.
Points BoxCorners(const float4x4& box) {
    Points points;
    for (size_t i = 0; i < corners.size(); ++i) {
        const float3 corner = corners[i];
        const float w = box[0].w * corner.x + box[1].w * corner.y + box[2].w * corner.z + box[3].w;
        points[i] = TransformPoint(box, corner) / w;
    }
    return points;
}

Range Project(const Points& points, float3 axis) {
    Range range;
    for (const float3& point : points) {
        const float along = glm::dot(axis, point);
        range.min = std::min(range.min, along);
        range.max = std::max(range.max, along);
    }
    return range;
}

}  // namespace

// The corners are projected, rather than the centres' offset compared with the two boxes' reaches.
// That is the same test until rounding, but where two boxes all but touch the two forms round
// apart, and which props stand in a town follows from it.
bool OrientedBoxOrientedBox(const float4x4& box0, const float4x4& box1) {
    const Points a = BoxCorners(box0), b = BoxCorners(box1);
    // Boxes that turn alike share their face axes, and parallel edges all give the zero axis, which
    // never separates. Each is tested once.
    std::array<float3, 15> tested;
    size_t testedCount = 0;
    const auto separates = [&](float3 axis) {
        const auto end = tested.begin() + testedCount;
        if (std::find(tested.begin(), end, axis) != end) return false;
        tested[testedCount++] = axis;
        const Range onA = Project(a, axis), onB = Project(b, axis);
        return onA.max < onB.min || onA.min > onB.max;
    };
    for (const float4x4* box : {&box0, &box1}) {
        for (int i = 0; i < 3; ++i) {
            if (separates(float3((*box)[i]))) return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(float3(box0[i]), float3(box1[j])))) return false;
        }
    }
    return true;
}

}  // namespace Qz::Utils::Intersections
