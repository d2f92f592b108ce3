#pragma once

#include <array>

#include "engine/math/vectors.h"

namespace Vellmark::Quads {

// A quad of the grid, with its corners clockwise. The default one stands for no quad.
struct Quad {
    uint8_t quadIndex = 0;  // within its patch
    int2 v0, v1, v2, v3;    // hex positions
    float2 p0, p1, p2, p3;  // plane positions

    // Different for every quad.
    int2 hexPosSum() const { return v0 + v1 + v2 + v3; }
    float2 planePos() const { return (p0 + p1 + p2 + p3) * 0.25f; }
    std::array<float2, 4> cornerPlanePositions() const { return {p0, p1, p2, p3}; }

    // These two throw std::out_of_range for an index outside 0 to 3.
    int2 GetVert(int index) const { return std::array{v0, v1, v2, v3}.at(index); }
    float2 GetPlanePos(int index) const { return cornerPlanePositions().at(index); }

    // Which corner a vertex of the quad is.
    int IndexOf(int2 v) const { return v == v0 ? 0 : v == v1 ? 1 : v == v2 ? 2 : 3; }
    bool ContainsVert(int2 v) const { return v == v0 || v == v1 || v == v2 || v == v3; }
    bool IsValid() const { return v0 != v1; }
    bool operator==(const Quad&) const = default;
};

}  // namespace Vellmark::Quads
