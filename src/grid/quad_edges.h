// Where a point lies with respect to a quad whose corners run clockwise.
#pragma once

#include <array>

#include "core/extra_math.h"

namespace Vellmark::Quads {

// How far the point lies inside the edge after a corner, times that edge's length.
inline float InsideEdge(const std::array<float2, 4>& corners, int corner, float2 point) {
    const float2 from = corners[corner], to = corners[(corner + 1) % 4];
    return glm::dot(point - from, Qz::Utils::ExtraMath::Rotate2D90(to - from));
}

// A point on an edge counts as inside.
inline bool Encloses(const std::array<float2, 4>& corners, float2 point) {
    for (int corner = 0; corner < 4; ++corner) {
        if (InsideEdge(corners, corner, point) < 0) return false;
    }
    return true;
}

}  // namespace Vellmark::Quads
