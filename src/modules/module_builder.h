#pragma once

#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "modules/oriented_module.h"

class MeshRenderer;

namespace Vellmark {

class WorldMaster;

namespace Graphs {
class ModuleContainer;
class Qube;
class Square;
}  // namespace Graphs

// Shows what the solver has chosen: bends the library's meshes onto a qube's quad, colours them by
// its blocks and keeps them in containers under it. Child i of a solved qube is the container of
// `possibleModules[i]`: the module first, then the decors.
//
// Pieces are taken down in two steps. Marking hides one at once; its meshes go back to the pool in
// a later stage, as the frame's budget allows.
class ModuleBuilder final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;

    // The bending. `ts` weighs the square's four corners for a point of the unit cell, in which
    // every axis runs from 0 to 1; the results are in the space of the qube, and not normalised.
    static float4 GetTs(float3 srcVert);
    static float3 MultiplyPoint(const Graphs::Square& square, float4 ts, float3 vector);
    static float3 MultiplyVector(const Graphs::Square& square, float4 ts, float3 vector);

    void OnStart();

    // Each builds only what the qube does not show already.
    void ApplyModule(Graphs::Qube& qube, const Graphs::OrientedModuleSides& possibleModule);
    void ApplyDecor(Graphs::Qube& qube);

    // Has the props of rebuilt qubes placed. False when no qube was waiting.
    bool Iterate();

    void MarkModuleContainerForDeconstruction(Graphs::ModuleContainer& container);
    // The same for all of the qube's containers but the first `kept`.
    void MarkContainersForDeconstruction(Graphs::Qube& qube, int kept = 0);
    // Also parks the qube in the graph's pool.
    void MarkQubeForDeconstruction(Graphs::Qube& qube);
    // Takes marked containers down. False when there were none.
    bool IterateDeconstructQubes();

private:
    // An idle container, still in the pool, that is about to show the piece for the qube.
    Graphs::ModuleContainer& GetModuleContainer(const Graphs::Qube& qube,
                                                Modules::OrientedModule piece);
    void ShowContainer(Graphs::ModuleContainer& container, Graphs::Qube& qube, int index);
    void DeconstructModuleContainer(Graphs::ModuleContainer& container);
    void MaybeAddToGrassQueue(Graphs::Qube& qube);

    void BuildModuleMeshes(const Graphs::Qube& qube, Graphs::ModuleContainer& container);
    void BuildDecorMeshes(const Graphs::Qube& qube, Graphs::ModuleContainer& container);
    // `height` is that of the qube above the sea.
    void AddMirrorImage(MeshRenderer& house, float height);

    Node* moduleContainerPool = nullptr;
    Node* moduleContainersToDeconstruct = nullptr;
    std::vector<Graphs::Qube*> qubesToGrass;
};

}  // namespace Vellmark
