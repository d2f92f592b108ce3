/*
 * Represents a collider as a set of outward planes in its node's space and intersects rays with
 * them. Boxes and meshes build their planes when a ray first needs them and drop them when the
 * shape changes; a moving node leaves them valid. Changes in shape or position are only marked
 * with Physics, which asks for the world bounds later, when it files the collider.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/gfx/mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace {

constexpr float kHullTolerance = 1e-4f;

// Keeps the plane, turned to face away from the points, if they all lie on one side of it.
void AddIfFace(Plane plane, const std::vector<float3>& points, std::vector<Plane>& faces) {
    float lowest = 0, highest = 0;
    for (const float3& point : points) {
        lowest = std::min(lowest, plane.SignedDistance(point));
        highest = std::max(highest, plane.SignedDistance(point));
        if (lowest < -kHullTolerance && highest > kHullTolerance) return;
    }
    // The order of the three points decides which way the normal faces, so it may point towards
    // the others.
    if (highest > kHullTolerance) plane = {-plane.normal, -plane.offset};
    const bool known = std::any_of(faces.begin(), faces.end(), [&](const Plane& face) {
        // Comparing normals is enough, since a convex hull has just one face for each outward
        // direction.
        return glm::distance(face.normal, plane.normal) < kHullTolerance;
    });
    if (!known) faces.push_back(plane);
}

// Tries every three points, which is quick enough for the few that a collider has.
std::vector<Plane> HullFaces(const std::vector<float3>& points) {
    std::vector<Plane> faces;
    for (size_t a = 0; a < points.size(); ++a) {
        for (size_t b = a + 1; b < points.size(); ++b) {
            for (size_t c = b + 1; c < points.size(); ++c) {
                const float3 normal =
                    Normalized(glm::cross(points[b] - points[a], points[c] - points[a]));
                // The normal is zero when the three points lie on a line or almost coincide; they
                // define no plane.
                if (normal != float3(0))
                    AddIfFace(Plane::Through(points[a], normal), points, faces);
            }
        }
    }
    return faces;
}

}  // namespace

Bounds Collider::worldBounds() const {
    return localBounds().Transformed(node().localToWorld());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const float4x4 toLocal = node().worldToLocal();
    const float3 origin = TransformPoint(toLocal, ray.origin);
    // Deliberately not normalised: under a scaled node, distances along the local ray then still
    // equal those along the world ray.
    const float3 direction = TransformVector(toLocal, ray.direction);

    float enter = 0, leave = maxDistance;
    const Plane* entrance = nullptr;
    for (const Plane& face : faces()) {
        const float height = face.SignedDistance(origin);
        const float descent = -glm::dot(face.normal, direction);
        // Outside this face and not approaching it, the ray can never get in.
        if (height > 0 && descent <= 0) return std::nullopt;
        if (descent < 0) leave = std::min(leave, height / descent);
        // The ray is inside once it has crossed the last face it enters by. From z = -3 along +z,
        // a unit box at the origin gives enter = 2.5 and leave = 3.5.
        if (descent > 0 && height / descent > enter) {
            enter = height / descent;
            entrance = &face;
        }
    }
    if (!entrance || enter > leave) return std::nullopt;
    // The transposed inverse keeps the normal perpendicular to the face when the node is scaled
    // unevenly.
    const float3 normal = Normalized(TransformVector(glm::transpose(toLocal), entrance->normal));
    return RaycastHit{this, ray.GetPoint(enter), normal, enter};
}

void Collider::OnEnable() {
    OnNodeChanged();
}

void Collider::OnDisable() {
    Physics::Instance()->Remove(*this);
}

void Collider::OnNodeChanged() {
    // A collider that is not running must stay out of the list, or the next cast would file it and
    // rays would hit it.
    if (running()) Physics::Instance()->MarkChanged(*this);
}

void BoxCollider::SetBox(float3 center, float3 size) {
    box_ = Bounds::FromCenterSize(center, size);
    faces_.clear();
    OnNodeChanged();
}

const std::vector<Plane>& BoxCollider::faces() {
    if (faces_.empty()) {
        for (const float3& axis : {kRight, kUp, kForward}) {
            faces_.push_back(Plane::Through(box_.max, axis));
            faces_.push_back(Plane::Through(box_.min, -axis));
        }
    }
    return faces_;
}

void MeshCollider::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    faces_.clear();
    OnNodeChanged();
}

Bounds MeshCollider::localBounds() const {
    // Without a mesh the bounds are empty, and Physics then files the collider nowhere.
    return mesh_ ? mesh_->bounds() : Bounds();
}

const std::vector<Plane>& MeshCollider::faces() {
    if (faces_.empty() && mesh_) faces_ = HullFaces(mesh_->data().positions);
    return faces_;
}
