#pragma once

#include <algorithm>
#include <span>

#include "grid/quad.h"

namespace Vellmark::Quads {

// A vertex of the grid with the quads around it.
struct Vert {
    static constexpr int kMaxQuads = 6;
    static constexpr float kFullAngle = 350;

    int2 hexPos;
    float2 planePos;
    std::array<Quad, kMaxQuads> q;
    int8_t quadCount = 0;  // -1 while the grid cannot tell
    float angle = 0;       // the sum of the quads' corners here, in degrees

    bool validPosition() const { return quadCount >= 0; }
    // The quads close around it. A valid position that is not full is no vertex of the grid.
    bool full() const { return angle > kFullAngle; }

    // Clockwise, starting from the plane's -y.
    std::span<const Quad> quads() const {
        return std::span(q).first(std::clamp<int>(quadCount, 0, kMaxQuads));
    }
    // The last slot for any index that is out of range.
    const Quad& GetQuad(int index) const {
        return index >= 0 && index < kMaxQuads ? q[index] : q.back();
    }
    // Whether v is a corner of one of the quads.
    bool ContainsVert(int2 v) const;

    // Keeps the order, as seen from planePos.
    void AddQuad(const Quad& quad);
};

}  // namespace Vellmark::Quads
