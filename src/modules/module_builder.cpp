// The life of the containers.
#include "modules/module_builder.h"

#include <utility>

#include "core/scene_functions.h"
#include "engine/gfx/mesh_renderer.h"
#include "graph/graph.h"
#include "modules/module_container.h"
#include "props/prop_placer.h"
#include "render/material_master.h"
#include "render/sandbanker.h"
#include "render/world_meshes.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

namespace SceneFunctions = Qz::Utils::SceneFunctions;
using Graphs::ModuleContainer;
using Graphs::Qube;
using Modules::OrientedModule;

Graphs::ChildComponents<ModuleContainer> ContainersOf(const Qube& qube) {
    return Graphs::ChildComponents<ModuleContainer>(qube.node());
}

// Among the qube's containers from `first` on; null when none shows the piece.
ModuleContainer* FindContainer(const Qube& qube, int first, OrientedModule piece) {
    // Starting at `first` leaves out the containers that ApplyDecor has already put in place.
    const auto containers = ContainersOf(qube);
    for (int i = first; i < containers.size(); ++i) {
        if (containers[i].Shows(piece, qube.cornerValues)) return &containers[i];
    }
    return nullptr;
}

}  // namespace

// Both nodes are inactive, so nothing below them is shown. One holds empty containers for reuse,
// the other those that still have meshes to give back.
void ModuleBuilder::OnStart() {
    moduleContainerPool = &SceneFunctions::GetNewSceneObject("ModuleContainerPool", node());
    moduleContainersToDeconstruct =
        &SceneFunctions::GetNewSceneObject("ModuleContainersToDeconstruct", node());
    moduleContainerPool->SetActive(false);
    moduleContainersToDeconstruct->SetActive(false);
}

void ModuleBuilder::ApplyModule(Qube& qube, const Graphs::OrientedModuleSides& possibleModule) {
    const OrientedModule module = possibleModule.orientedModule;
    // Nothing is to be seen here, so the decors go along with the module.
    if (module.moduleIndex == 0 || qube.fullyCovered()) {
        MarkContainersForDeconstruction(qube);
        return;
    }
    if (qube.shownModule != OrientedModule::empty) {
        // The corners count as well as the module: the same piece is built anew when what stands
        // at its corners has changed.
        if (qube.shownModule == module && qube.shownCorners == qube.cornerValues) return;
        // The module's container is the first child. The decors after it stay, for ApplyDecor to
        // sort out.
        MarkModuleContainerForDeconstruction(ContainersOf(qube)[0]);
    }
    if (qube.level() == 0) master->sandbanker->Reset();

    ModuleContainer& container = GetModuleContainer(qube, module);
    BuildModuleMeshes(qube, container);
    ShowContainer(container, qube, 0);
}

void ModuleBuilder::ApplyDecor(Qube& qube) {
    const int count = static_cast<int>(qube.possibleModules.size());
    // Entry 0 is the module. After each round, children 1 to i show entries 1 to i in order. If B
    // is shown and A, B are wanted, A is inserted at 1 and pushes B to 2, where the next round
    // finds it.
    for (int i = 1; i < count; ++i) {
        const OrientedModule decor = qube.possibleModules[i].orientedModule;
        if (ModuleContainer* shown = FindContainer(qube, i, decor)) {
            shown->node().SetSiblingIndex(i);
            continue;
        }
        ModuleContainer& container = GetModuleContainer(qube, decor);
        BuildDecorMeshes(qube, container);
        ShowContainer(container, qube, i);
    }
    // Whatever now stands beyond the wanted entries matched none of them.
    MarkContainersForDeconstruction(qube, count);
}

// The container stays in the pool until ShowContainer moves it out, so it must be shown before the
// next call, which would otherwise return the same one.
ModuleContainer& ModuleBuilder::GetModuleContainer(const Qube& qube, OrientedModule piece) {
    ModuleContainer& container =
        moduleContainerPool->childCount() > 0
            ? moduleContainerPool->lastChild().Get<ModuleContainer>()
            : SceneFunctions::GetNewObject<ModuleContainer>(*moduleContainerPool);
    container.orientedModule = piece;
    container.cornerValues = qube.cornerValues;
    return container;
}

// A container is filled while it is still inactive, so the renderer hears of each mesh only once.
void ModuleBuilder::ShowContainer(ModuleContainer& container, Qube& qube, int index) {
    container.node().SetParent(qube.node());
    container.node().SetSiblingIndex(index);
    // Only the module is recorded on the qube; ApplyModule compares against this to skip needless
    // work. Decors are recognised by their own containers.
    if (index == 0) {
        qube.shownModule = container.orientedModule;
        qube.shownCorners = container.cornerValues;
    }
    MaybeAddToGrassQueue(qube);
}

void ModuleBuilder::MaybeAddToGrassQueue(Qube& qube) {
    // The flag keeps a qube from being queued twice, however many of its containers change before
    // the queue is worked off.
    if (!std::exchange(qube.awaitingGrass, true)) qubesToGrass.push_back(&qube);
}

// Returns whether there was work at the start, not whether all of it got done. What KeepGoing cuts
// short waits for the next call.
bool ModuleBuilder::Iterate() {
    if (qubesToGrass.empty()) return false;
    while (!qubesToGrass.empty() && master->KeepGoing()) {
        Qube& qube = *qubesToGrass.back();
        qubesToGrass.pop_back();
        // A qube whose flag was cleared while it waited is dropped here, so nobody has to search
        // the queue for it.
        if (qube.awaitingGrass) master->propPlacer->PlacePropsInQube(qube);
        qube.awaitingGrass = false;
    }
    return true;
}

// The props go at once, but the meshes stay on the container until IterateDeconstructQubes gets to
// it.
void ModuleBuilder::MarkModuleContainerForDeconstruction(ModuleContainer& container) {
    master->propPlacer->RemovePropsFromContainer(container);
    container.node().SetParent(*moduleContainersToDeconstruct);
}

void ModuleBuilder::MarkContainersForDeconstruction(Qube& qube, int kept) {
    // The list follows the node's children, so each container moved away shortens it and the loop
    // ends. Taking them from the back spares the first `kept`.
    const auto containers = ContainersOf(qube);
    while (containers.size() > kept) MarkModuleContainerForDeconstruction(containers.back());
    // The module's container has gone too. If the record stayed, ApplyModule could take the piece
    // for shown and build nothing.
    if (kept == 0) qube.shownModule = OrientedModule::empty;
}

void ModuleBuilder::MarkQubeForDeconstruction(Qube& qube) {
    // Comes before the move to the pool, so that a pooled qube carries no containers.
    MarkContainersForDeconstruction(qube);
    qube.lastPropagation = 0;
    qube.node().SetParent(*master->graph->qubePool);
}

bool ModuleBuilder::IterateDeconstructQubes() {
    const Graphs::ChildComponents<ModuleContainer> marked(*moduleContainersToDeconstruct);
    if (marked.empty()) return false;
    while (!marked.empty() && master->KeepGoing()) DeconstructModuleContainer(marked.back());
    return true;
}

void ModuleBuilder::DeconstructModuleContainer(ModuleContainer& container) {
    const Graphs::ChildComponents<MeshRenderer> objects(container.node());
    // Ends only because each return takes the object out of the container.
    while (!objects.empty()) {
        MeshRenderer& object = objects.back();
        // A mirror image only borrows the mesh of the house before it.
        if (object.material() == master->materialMaster->mirrorHouseMaterial) {
            master->worldMeshes->ReturnMeshFilterOnly(object);
        } else {
            master->worldMeshes->ReturnMeshFilter(object);
        }
    }
    // Only now, with its meshes returned, may the container go to the pool, since
    // GetModuleContainer hands it out as empty.
    container.orientedModule = OrientedModule::empty;
    container.node().SetParent(*moduleContainerPool);
}

}  // namespace Vellmark
