/*
 * Derives look-up keys and plane positions from the four corners, which must be set first.
 */
#include "graph/square.h"

#include <algorithm>

#include "graph/corner.h"

namespace Vellmark::Graphs {

// Compares addresses; gives 4 for a corner that is not its own.
int Square::IndexOf(const Corner& corner) const {
    return static_cast<int>(std::ranges::find(c, &corner) - c.begin());
}

int2 Square::hexPosSum() const {
    return c[0]->hexPos + c[1]->hexPos + c[2]->hexPos + c[3]->hexPos;
}

// Edge 3 wraps round to corner 0.
int2x2 Square::EdgeKey(int edge) const {
    return {c[edge]->hexPos, c[(edge + 1) % 4]->hexPos};
}

std::array<float2, 4> Square::cornerPlanePositions() const {
    return {c[0]->planePos(), c[1]->planePos(), c[2]->planePos(), c[3]->planePos()};
}

}  // namespace Vellmark::Graphs
