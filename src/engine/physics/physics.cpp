/*
 * Answers ray casts from a sparse grid of cells and a separate list of large colliders. Moved
 * colliders wait in a list until the next cast files them, so several moves between casts cost one
 * filing. The cast then tries the large colliders and walks the grid cell by cell, with a Search
 * that carries the nearest hit and the shrinking ray. Each collider remembers the bounds it was
 * filed under, and these must lead back to the same cells when it is taken out.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace {

constexpr float kCellSize = 2;
// A collider wider than this is tried by every ray instead of being filed in cells.
constexpr float kLargeSize = 4 * kCellSize;

int3 CellOf(float3 point) {
    // Rounds down, not towards zero: -0.5 belongs to cell -1 and 0.5 to cell 0.
    return int3(glm::floor(point / kCellSize));
}

bool IsLarge(const Bounds& bounds) {
    return glm::any(glm::greaterThan(bounds.size(), float3(kLargeSize)));
}

template <class Visit>
void ForEachCell(const Bounds& bounds, Visit visit) {
    // As large colliders are kept out, a box covers at most 5 cells along an axis: from 1 to 9 it
    // touches cells 0 to 4.
    const int3 first = CellOf(bounds.min), last = CellOf(bounds.max);
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int z = first.z; z <= last.z; ++z) visit(int3(x, y, z));
        }
    }
}

struct Stretch {
    float from, to;
};

// The part of the ray's first `length` that lies in the box.
std::optional<Stretch> Clip(const Ray& ray, float length, const Bounds& box) {
    Stretch inside{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        // A ray parallel to these two sides is either between them all the way or never; dividing
        // could give 0 / 0.
        if (ray.direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        const float a = toMin / ray.direction[axis], b = toMax / ray.direction[axis];
        inside = {std::max(inside.from, std::min(a, b)), std::min(inside.to, std::max(a, b))};
    }
    if (inside.from > inside.to) return std::nullopt;
    return inside;
}

}  // namespace

// A ray cast under way. Every hit shortens the ray.
class Physics::Search {
public:
    Ray ray;
    float length;
    LayerMask mask;
    Target target;
    std::optional<RaycastHit> nearest;

    void Try(const std::vector<Collider*>& colliders) {
        for (Collider* collider : colliders) {
            if (collider->isTrigger != (target == Target::Triggers)) continue;
            // The cheap box test spares most of the exact ones. The layer and the trigger flag are
            // read afresh on each cast, so changing them needs no new filing.
            if (!Clip(ray, length, collider->filedBounds_)) continue;
            if (!(mask & MaskOfLayer(collider->node().layer()))) continue;
            if (const auto hit = collider->Raycast(ray, length)) {
                // The cast went no farther than the nearest hit so far, so this one needs no
                // comparison.
                nearest = hit;
                length = hit->distance;
            }
        }
    }
};

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           Target target) {
    // NaN or infinity in the ray would reach the conversion to cell numbers, where it has no valid
    // result.
    if (!std::isfinite(LengthSquared(ray.origin + ray.direction))) return std::nullopt;
    Physics& physics = *Instance();
    physics.FileChanged();
    Search search{ray, maxDistance, mask, target};
    // Going first, a hit on something large shortens the walk through the cells.
    search.Try(physics.large_);
    physics.WalkCells(search);
    return search.nearest;
}

void Physics::WalkCells(Search& search) const {
    if (cells_.empty()) return;
    const Ray& ray = search.ray;
    const std::optional<Stretch> inside = Clip(ray, search.length, cellBounds_);
    if (!inside) return;

    // Distances are counted from where the ray enters, which keeps them exact for a far camera.
    const float3 start = glm::clamp(ray.GetPoint(inside->from), cellBounds_.min, cellBounds_.max);
    int3 cell = CellOf(start);
    float3 nextWall(std::numeric_limits<float>::infinity());
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0) continue;
        // The wall ahead is the cell's upper side when moving up the axis, else its lower one.
        // From x = 3 along +x, cell 1 ends at 4, so nextWall is 1 and then grows by 2 a step.
        const float wall = static_cast<float>(cell[axis] + (ray.direction[axis] > 0)) * kCellSize;
        nextWall[axis] = (wall - start[axis]) / ray.direction[axis];
    }
    while (true) {
        if (const auto found = cells_.find(cell); found != cells_.end()) search.Try(found->second);
        int axis = nextWall.x < nextWall.y ? 0 : 1;
        if (nextWall.z < nextWall[axis]) axis = 2;
        // A hit alone does not end the walk, because the collider may reach into later cells and
        // be hit there, behind something nearer. It ends when the next wall lies beyond the hit,
        // the ray's end or the filed bounds.
        if (!(nextWall[axis] < std::min(inside->to, search.length) - inside->from)) return;
        cell[axis] += ray.direction[axis] > 0 ? 1 : -1;
        nextWall[axis] += kCellSize / std::abs(ray.direction[axis]);
    }
}

void Physics::MarkChanged(Collider& collider) {
    // The slot doubles as a flag, so a collider is listed once however often it moves.
    if (collider.changedSlot_ >= 0) return;
    collider.changedSlot_ = static_cast<int>(changed_.size());
    changed_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    if (collider.changedSlot_ >= 0) {
        // The last entry fills the gap. This also works when the collider is itself the last,
        // since its slot is reset only afterwards.
        changed_.back()->changedSlot_ = collider.changedSlot_;
        changed_[std::exchange(collider.changedSlot_, -1)] = changed_.back();
        changed_.pop_back();
    }
    Unfile(collider);
}

void Physics::FileChanged() {
    for (Collider* collider : changed_) {
        collider->changedSlot_ = -1;
        // Must come first: File overwrites the bounds by which the old cells are found.
        Unfile(*collider);
        File(*collider);
    }
    changed_.clear();
}

void Physics::File(Collider& collider) {
    const Bounds bounds = collider.filedBounds_ = collider.worldBounds();
    if (bounds.empty()) return;
    if (IsLarge(bounds)) {
        large_.push_back(&collider);
        return;
    }
    // Only ever grown here, as shrinking would mean looking at all the colliders. Too large a box
    // merely costs some lookups of empty cells.
    cellBounds_.Encapsulate(bounds);
    ForEachCell(bounds, [&](int3 cell) { cells_[cell].push_back(&collider); });
}

void Physics::Unfile(Collider& collider) {
    const Bounds bounds = std::exchange(collider.filedBounds_, {});
    if (bounds.empty()) return;
    if (IsLarge(bounds)) {
        std::erase(large_, &collider);
        return;
    }
    ForEachCell(bounds, [&](int3 cell) {
        const auto entry = cells_.find(cell);
        std::erase(entry->second, &collider);
        // Dropping empty cells lets an empty map show that nothing is filed, and cellBounds_ can
        // then start afresh.
        if (entry->second.empty()) cells_.erase(entry);
    });
    if (cells_.empty()) cellBounds_ = {};
}
