/*
 * Plays props in and out with borrowed mesh copies. Once loading is over, PropMeshAnimator answers
 * a showing by putting a copy under each original as child 0 and disabling the original.
 * PropMeshReference then eases the copies towards the originals' own pose until its time is up and
 * OnDone swaps them back. On hiding, copies move under the animator's node, where OnLateUpdate
 * shrinks them. Until they are gone, a newly shown prop may take one over.
 */
#include "props/prop_mesh_animator.h"

#include "core/extra_math.h"
#include "engine/base/log.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"
#include "render/world_meshes.h"
#include "world/world_master.h"

namespace Vellmark::Props {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kGlideDistance = 0.7f;
constexpr float kGlideAlignment = 0.5f;  // the cosine of the widest turn
constexpr float kGoneScale = 0.01f;

// Where a child at that x belongs among children that are sorted by x.
int SortedIndex(const Node& parent, float x) {
    const int found = Qz::Utils::ExtraMath::BinarySearchTransformX(parent, x, 0, 0);
    // A miss comes back as the complement of the insertion index: -3 means 2.
    return found < 0 ? ~found : found;
}

}  // namespace

void PropMeshReference::OnTurnedOn(WorldMaster& master) {
    master.propMeshAnimator->OnTurnedOn(*this);
}

void PropMeshReference::OnTurnedOff(WorldMaster& master) {
    master.propMeshAnimator->OnTurnedOff(*this);
}

void PropMeshReference::Update() {
    // OnDone gives the copies back, so child(0) must not be touched after it.
    if (Time::time() >= time) return worldMaster->propMeshAnimator->OnDone(*this);
    // The share of the gap to the original's pose that stays this frame: at 0.9, a scale of 0
    // becomes 0.1.
    const float left = Clamp01(worldMaster->expTFast);
    for (const MeshRenderer* original : myMfs) {
        Node& copy = original->node().child(0);
        copy.SetLocalPose(copy.localPosition() * worldMaster->expTFaster,
                          Nlerp(quaternion(), copy.localRotation(), left),
                          Lerp(float3(1), copy.localScale(), left));
    }
}

void PropMeshAnimator::OnTurnedOn(PropMeshReference& reference) {
    if (!master->notLoading()) {
        for (MeshRenderer* original : reference.myMfs) original->SetEnabled(true);
        return;
    }
    reference.SetEnabled(true);
    reference.time = Time::time() + kGrowSeconds;
    for (auto i = reference.myMfs.size(); i-- > 0;) {
        MeshRenderer& original = *reference.myMfs[i];
        MeshRenderer* copy = FindShrinkingCopy(original);
        if (copy) {
            copy->node().SetParent(original.node(), Keep::WorldPose);
        } else {
            copy = &NewCopy(original);
            copy->node().SetLocalScale(float3(0));
        }
        original.SetEnabled(false);
        // Update, OnDone and OnTurnedOff all look for the copy at index 0.
        copy->node().SetSiblingIndex(0);
    }
}

MeshRenderer* PropMeshAnimator::FindShrinkingCopy(const MeshRenderer& original) const {
    const float3 place = original.node().position();
    // Starts at the right edge and walks left. With place.x at 5, it looks from 5.7 down to 4.3,
    // then stops, as the rest lie further left.
    for (int i = SortedIndex(node(), place.x + kGlideDistance) - 1; i >= 0; --i) {
        const Node& candidate = node().child(i);
        const float3 offset = candidate.localPosition() - place;
        if (offset.x < -kGlideDistance) break;
        if (LengthSquared(offset) > kGlideDistance * kGlideDistance) continue;
        MeshRenderer& copy = candidate.Get<MeshRenderer>();
        // An alignment of 0.5 allows a turn of up to 60 degrees. The first match wins, not the
        // nearest.
        if (copy.mesh() == original.mesh() && copy.material() == original.material() &&
            glm::dot(candidate.forward(), original.node().forward()) >= kGlideAlignment) {
            return &copy;
        }
    }
    return nullptr;
}

MeshRenderer& PropMeshAnimator::NewCopy(const MeshRenderer& original) const {
    MeshRenderer& copy = master->worldMeshes->GetMeshFilterOnly(original.node());
    copy.SetMesh(original.mesh());
    copy.SetMaterial(original.material());
    return copy;
}

void PropMeshAnimator::OnDone(PropMeshReference& reference) {
    reference.SetEnabled(false);
    for (MeshRenderer* original : reference.myMfs) {
        original->SetEnabled(true);
        ReturnCopy(original->node().child(0));
    }
}

void PropMeshAnimator::OnTurnedOff(PropMeshReference& reference) {
    // Read before the reference is disabled below, as its enabled state is what tells that copies
    // exist.
    const bool growing = reference.enabled();
    const bool watched = master->state > WorldMaster::State::LoadCleanupProps1 &&
                         reference.node().activeInHierarchy();
    for (auto i = reference.myMfs.size(); i-- > 0;) {
        const MeshRenderer& original = *reference.myMfs[i];
        if (watched) {
            // A copy caught halfway shrinks on from the size it has reached.
            StartShrinking(growing ? original.node().child(0) : NewCopy(original).node());
        } else if (growing) {
            DropGrowingCopy(reference, original);
        }
    }
    reference.SetEnabled(false);
}

void PropMeshAnimator::StartShrinking(Node& copy) {
    // Found before the copy joins the children, since the search needs them sorted. Among x of 1,
    // 4 and 9, a copy at 6 gets index 2.
    const int index = SortedIndex(node(), copy.position().x);
    copy.SetParent(node(), Keep::WorldPose);
    copy.SetSiblingIndex(index);
}

void PropMeshAnimator::DropGrowingCopy(const PropMeshReference& reference,
                                       const MeshRenderer& original) const {
    if (original.node().childCount() == 0) return Log::Error("Error {}", reference.node().name());
    ReturnCopy(original.node().child(0));
}

void PropMeshAnimator::OnLateUpdate() {
    // Backwards, because returning a copy takes it out of the children and shifts those after it.
    for (int i = node().childCount() - 1; i >= 0; --i) {
        Node& copy = node().child(i);
        if (copy.localScale().x < kGoneScale) {
            ReturnCopy(copy);
        } else {
            copy.SetLocalScale(copy.localScale() * master->expTFast);
        }
    }
}

void PropMeshAnimator::OnReset() {
    while (node().childCount() > 0) ReturnCopy(node().lastChild());
}

void PropMeshAnimator::ReturnCopy(Node& copy) const {
    MeshRenderer& renderer = copy.Get<MeshRenderer>();
    master->worldMeshes->ReturnMeshFilterOnly(renderer);
    renderer.SetMesh(nullptr);
}

}  // namespace Vellmark::Props
