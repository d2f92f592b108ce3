/*
 * Finds the shown nodes within a sphere by way of the placer's collision grid. Next uses up the
 * current cell's entries from the back and asks EnterNextCell for more, until the cells run out.
 * Yields drops what is hidden, too far off or standing in another cell. The cursor looks straight
 * into the grid's lists and copies nothing.
 */
#include "props/prop_radius_iterator.h"

#include "props/prop_collider.h"
#include "props/prop_node.h"

namespace Vellmark::Props {

// Starts one cell before the first, since EnterNextCell steps before it looks.
PropRadiusCursor::PropRadiusCursor(const PropPlacer& placer, float3 center, float radius)
    : propPlacer(&placer),
      pos(center),
      sqRadius(radius * radius),
      cells_(GetSearchCoordinates(center, radius)),
      cell_(cells_.c0 - int3(1, 0, 0)) {}

int3x2 PropRadiusCursor::GetSearchCoordinates(float3 center, float radius) {
    return {glm::floor((center - radius) * PropPlacer::chunkInvSize),
            glm::ceil((center + radius) * PropPlacer::chunkInvSize)};
}

// With cells of size 1, a centre at 0 and a radius of 1, a position at x = 1 is near enough but in
// cell 1, which the walk leaves out.
bool PropRadiusCursor::Reaches(float3 center, float radius, float3 position) {
    const int3x2 cells = GetSearchCoordinates(center, radius);
    const int3 cell(glm::floor(position * PropPlacer::chunkInvSize));
    return LengthSquared(position - center) <= radius * radius &&
           glm::all(glm::greaterThanEqual(cell, cells.c0)) &&
           glm::all(glm::lessThan(cell, cells.c1));
}

const Node* PropRadiusCursor::Next() {
    do {
        while (!propColliders.empty()) {
            const PropCollider& collider = *propColliders.back().box;
            propColliders = propColliders.first(propColliders.size() - 1);
            if (Yields(collider)) return &collider.node();
        }
    } while (EnterNextCell());
    return nullptr;
}

bool PropRadiusCursor::EnterNextCell() {
    ++cell_.x;
    // When x runs past its end it starts again and carries one into y, and y likewise into z.
    for (const int axis : {0, 1}) {
        if (cell_[axis] < cells_.c1[axis]) break;
        cell_[axis] = cells_.c0[axis];
        ++cell_[axis + 1];
    }
    if (cell_.z >= cells_.c1.z) return false;

    const auto listed = propPlacer->colliderDict.find(cell_);
    if (listed != propPlacer->colliderDict.end()) propColliders = listed->second;
    return true;
}

// A box may be listed in several cells, and counts only in the one where its node stands.
bool PropRadiusCursor::Yields(const PropCollider& collider) const {
    const float3 position = collider.node().position();
    return LengthSquared(position - pos) <= sqRadius &&
           int3(glm::floor(position * PropPlacer::chunkInvSize)) == cell_ &&
           collider.propNode().turnedOn;
}

}  // namespace Vellmark::Props
