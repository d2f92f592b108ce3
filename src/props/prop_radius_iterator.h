#pragma once

#include <iterator>
#include <span>

#include "engine/scene/node.h"
#include "props/prop_placer.h"

namespace Vellmark::Props {

// Walks the shown nodes of the collision grid that stand within a sphere: cell by cell with x
// running fastest, and in each cell from the highest priority down. The grid must not change
// meanwhile.
class PropRadiusCursor {
public:
    PropRadiusCursor(const PropPlacer& placer, float3 center, float radius);

    // Whether a shown node that stands at `position` is among those of the walk.
    static bool Reaches(float3 center, float radius, float3 position);

    // Null at the end.
    const Node* Next();

private:
    // The first cell that the sphere may reach, and the one beyond the last.
    static int3x2 GetSearchCoordinates(float3 center, float radius);
    bool EnterNextCell();
    bool Yields(const PropCollider& collider) const;

    const PropPlacer* propPlacer;
    float3 pos;
    float sqRadius;
    int3x2 cells_;
    int3 cell_;
    std::span<const PropPlacer::ColliderEntry> propColliders;  // of the cell, still to come
};

// The components T on those nodes, for a range-for. Each walk starts afresh.
template <class T>
class PropRadiusIterator {
public:
    PropRadiusIterator(const PropPlacer& placer, float3 pos, float radius)
        : cursor_(placer, pos, radius) {}

    PropRadiusIterator begin() const { return ++PropRadiusIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    T& operator*() const { return *current; }
    bool operator==(std::default_sentinel_t) const { return !current; }

    PropRadiusIterator& operator++() {
        current = nullptr;
        while (!current) {
            const Node* node = cursor_.Next();
            if (!node) break;
            current = node->TryGet<T>();
        }
        return *this;
    }

private:
    PropRadiusCursor cursor_;
    T* current = nullptr;
};

}  // namespace Vellmark::Props
