/*
 * Works out world poses from local ones, and only when they are read. SetLocalPose stores the
 * values and marks the subtree stale; the next read of the matrix or rotation recomputes both,
 * parents first. The setters in world space convert to the parent's space and go through
 * SetLocalPose.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/node.h"

void Node::SetLocalPose(float3 position, quaternion rotation, float3 scale) {
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkPoseStale();
}

// Kept with the matrix: walking up to the root at every call took a tenth of an edit.
quaternion Node::rotation() const {
    if (poseStale_) RecomputeLocalToWorld();
    return rotation_;
}

// Below a mirrored node a turn goes the other way round.
quaternion Node::RotationOfChild(quaternion rotation) const {
    const float3 sign = glm::mix(float3(1), float3(-1), glm::lessThan(localScale_, float3(0)));
    // Each part takes the signs of the two other axes: under a scale of (-1, 1, 1), x stays while
    // y and z are negated.
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z,
            rotation.z * sign.x * sign.y};
}

float3 Node::lossyScale() const {
    // With the rotation taken off, the scale is on the diagonal; shear beside it is dropped.
    const float3x3 unturned = glm::mat3_cast(glm::conjugate(rotation())) * float3x3(localToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Node::SetPosition(float3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(quaternion rotation) {
    // Inverts the product in RecomputeLocalToWorld. RotationOfChild serves both ways, as negating
    // twice changes nothing.
    if (parent_)
        rotation = parent_->RotationOfChild(glm::conjugate(parent_->rotation()) * rotation);
    SetLocalRotation(glm::normalize(rotation));
}

void Node::TakePoseUnder(const Node& parent) {
    const float4x4 local = parent.worldToLocal() * localToWorld();
    const quaternion turn = parent.RotationOfChild(glm::conjugate(parent.rotation()) * rotation());
    const float3x3 unturned = glm::mat3_cast(glm::conjugate(turn)) * float3x3(local);
    SetLocalPose(float3(local[3]), glm::normalize(turn),
                 {unturned[0].x, unturned[1].y, unturned[2].z});
}

// A node scaled to nothing has no inverse; every point then maps to its origin.
float4x4 Node::worldToLocal() const {
    const float4x4& matrix = localToWorld();
    if (std::abs(glm::determinant(float3x3(matrix))) > 1e-30f) return glm::affineInverse(matrix);
    return Trs(float3(0), quaternion(), float3(0));
}

float3 Node::InverseTransformPoint(float3 world) const {
    return ::TransformPoint(worldToLocal(), world);
}

// Everything below a stale node is stale already.
void Node::MarkPoseStale() {
    // Also means that several moves between two reads notify the components once.
    if (poseStale_) return;
    poseStale_ = true;
    NotifyComponents();
    for (Node& child : children()) child.MarkPoseStale();
}

void Node::NotifyComponents() {
    for (const auto& component : components_) {
        if (component->running_) component->OnNodeChanged();
    }
}

void Node::RecomputeLocalToWorld() const {
    const float4x4 local = Trs(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Reading the parent's matrix refreshes the parent as well, which MarkPoseStale relies on
        // when it stops at a stale node.
        localToWorld_ = parent_->localToWorld() * local;
        rotation_ = parent_->rotation() * parent_->RotationOfChild(localRotation_);
    } else {
        localToWorld_ = local;
        rotation_ = localRotation_;
    }
    poseStale_ = false;
}
