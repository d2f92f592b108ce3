/*
 * Finds corners among a vertex's quads and inserts new quads in the order of their heading.
 */
#include "grid/vert.h"

#include <cmath>

namespace Vellmark::Quads {

bool Vert::ContainsVert(int2 v) const {
    return std::ranges::any_of(quads(), [&](const Quad& quad) { return quad.ContainsVert(v); });
}

void Vert::AddQuad(const Quad& quad) {
    const auto heading = [&](const Quad& other) {
        const float2 offset = other.planePos() - planePos;
        return std::atan2(offset.x, offset.y);
    };
    const float newHeading = heading(quad);
    // A negative count starts at slot 0; with six already there, the last one gives way to the
    // insertion.
    int slot = std::clamp<int>(quadCount, 0, kMaxQuads - 1);
    quadCount = static_cast<int8_t>(slot + 1);
    for (; slot > 0 && newHeading < heading(q[slot - 1]); --slot) q[slot] = q[slot - 1];
    q[slot] = quad;
}

}  // namespace Vellmark::Quads
