#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Finds colliders along a ray. Small ones are filed in a grid of cells, so a cast costs about as
// much as the ray is long.
class Physics : public SoleInstance<Physics> {
public:
    enum class Target { Solids, Triggers };

    // The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             LayerMask mask = kAllLayers,
                                             Target target = Target::Solids);

private:
    friend class Collider;
    class Search;

    void MarkChanged(Collider& collider);
    void Remove(Collider& collider);
    void FileChanged();
    void File(Collider& collider);
    void Unfile(Collider& collider);
    void WalkCells(Search& search) const;

    std::vector<Collider*> changed_;
    std::vector<Collider*> large_;
    std::unordered_map<int3, std::vector<Collider*>> cells_;
    Bounds cellBounds_;  // holds every cell in use
};
