#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/resources.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    float3 point;
    float3 normal;
    float distance = 0;
};

// A convex shape that rays can hit while the component is running.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

    // Only found by rays that ask for triggers.
    bool isTrigger = false;

    Bounds worldBounds() const;
    // A ray that starts inside hits nothing.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override;

protected:
    virtual Bounds localBounds() const = 0;
    // Facing outwards, in the node's space.
    virtual const std::vector<Plane>& faces() = 0;

private:
    friend class Physics;

    Bounds filedBounds_;  // under which Physics has it; empty when it has not
    int changedSlot_ = -1;
};

class BoxCollider final : public Collider {
public:
    const Bounds& box() const { return box_; }
    void SetBox(float3 center, float3 size);

private:
    Bounds localBounds() const override { return box_; }
    const std::vector<Plane>& faces() override;

    Bounds box_ = Bounds::FromCenterSize(float3(0), float3(1));
    std::vector<Plane> faces_;
};

// The convex hull of a mesh of a few dozen vertices at most. After changing the mesh, set it again.
class MeshCollider final : public Collider {
public:
    const MeshPtr& mesh() const { return mesh_; }
    // Null takes the shape away.
    void SetMesh(MeshPtr mesh);

private:
    Bounds localBounds() const override;
    const std::vector<Plane>& faces() override;

    MeshPtr mesh_;
    std::vector<Plane> faces_;  // found when a ray first comes near
};
