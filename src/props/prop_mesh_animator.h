// Props grow in and shrink out. Their own renderers never move: a borrowed copy plays each part.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "props/prop_interfaces.h"

class MeshRenderer;

namespace Vellmark::Props {

// The placer adds one to every PropNode that has meshes. It is enabled while they grow; the first
// child of each is then its copy.
class PropMeshReference final : public UniqueComponent, public IPropEnabled {
public:
    std::vector<MeshRenderer*> myMfs;
    WorldMaster* worldMaster = nullptr;
    float time = 0;  // when the growing ends

    void OnFirstTurnedOn(WorldMaster& master) override { worldMaster = &master; }
    void OnTurnedOn(WorldMaster& master) override;
    void OnTurnedOff(WorldMaster& master) override;

    void Update() override;
};

// Its node stands unturned at the origin. Its children are the shrinking copies, by ascending x.
class PropMeshAnimator final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;

    // Where a like mesh has just vanished nearby, that one glides over instead of a new one
    // growing.
    void OnTurnedOn(PropMeshReference& reference);
    void OnTurnedOff(PropMeshReference& reference);
    void OnDone(PropMeshReference& reference);

    void OnLateUpdate();
    void OnReset();

private:
    MeshRenderer* FindShrinkingCopy(const MeshRenderer& original) const;
    MeshRenderer& NewCopy(const MeshRenderer& original) const;
    void StartShrinking(Node& copy);
    void DropGrowingCopy(const PropMeshReference& reference, const MeshRenderer& original) const;
    void ReturnCopy(Node& copy) const;
};

}  // namespace Vellmark::Props
