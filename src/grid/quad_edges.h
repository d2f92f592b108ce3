// Where a point lies with respect to a quad whose corners run clockwise.
#pragma once

#include <algorithm>
#include <array>
#include <cfloat>

#include "core/extra_math.h"

namespace Vellmark::Quads {

// How far the point lies inside the edge after a corner, times that edge's length.
inline float InsideEdge(const std::array<float2, 4>& corners, int corner, float2 point) {
    const float2 from = corners[corner], to = corners[(corner + 1) % 4];
    return glm::dot(point - from, Qz::Utils::ExtraMath::Rotate2D90(to - from));
}

// Two quads meet along an edge only up to rounding, and where each has its own copy of the corners
// those agree to a few units in the last place. A point that falls into such a sliver belongs to a
// quad this near, in plane units.
inline float EdgeSlack(float2 point) {
    const float2 size = glm::abs(point);
    return 16 * FLT_EPSILON * (std::max(size.x, size.y) + 1);
}

// A point on an edge counts as inside, and so does one up to `slack` outside it.
inline bool Encloses(const std::array<float2, 4>& corners, float2 point, float slack = 0) {
    for (int corner = 0; corner < 4; ++corner) {
        const float inside = InsideEdge(corners, corner, point);
        if (inside >= 0) continue;
        if (inside < -slack * glm::distance(corners[corner], corners[(corner + 1) % 4]))
            return false;
    }
    return true;
}

}  // namespace Vellmark::Quads
