/*
 * Rebuilds the town in small steps: Update calls Iterate until the frame's budget is spent or the
 * pipeline rests, and an Iterate does one piece of the present stage's work, moving on when that
 * stage has none left. Load copies a town into saveData and sets StartLoad, so the load stages run
 * first and then flow into the ones an edit uses, which ResetState enters at NormalStart. The text
 * codes are decoded into a separate record before anything is replaced, and reach the pipeline
 * through the same Load. Saving takes the opposite path, from the graph into a record and from
 * there into a code.
 */
#include "world/world_master.h"

#include <cmath>

#include "economy/file_manager.h"
#include "engine/scene/node.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "input/focus.h"
#include "input/hover_hightlight.h"
#include "input/save_camera.h"
#include "life/bird_flock.h"
#include "life/butterfly_flock.h"
#include "modules/module_builder.h"
#include "modules/wave_function_collapse.h"
#include "props/prop_mesh_animator.h"
#include "props/prop_placer.h"
#include "render/ao_baker.h"
#include "render/border_drawer.h"
#include "render/material_master.h"
#include "render/sandbanker.h"
#include "render/voxel_bounce_effect.h"
#include "ui/dim.h"
#include "ui/loading_ui.h"
#include "ui/save_menu.h"
#include "ui/ui_master.h"
#include "world/boot_master.h"
#include "world/maker.h"
#include "world/save_data.h"
#include "world/text_save_system.h"

namespace Vellmark {
namespace {

constexpr float kFastRate = 17;
constexpr float kFasterRate = 21;
constexpr float kDarkEnough = 0.95f;

// Into a record of its own, since a load that is under way still reads the world's.
std::optional<SaveData> Decode(std::string_view code, SaveData::Cam pose) {
    // A code holds corners and blocks but no camera, so the pose has to come from the caller.
    SaveData town{.cam = pose};
    if (!TextSaveSystem::LoadFromString(code, town.corners, town.voxels)) return std::nullopt;
    return town;
}

}  // namespace

// budget_ captures this, so a copy of it must not be called after the world is gone.
WorldMaster::WorldMaster()
    : saveData(std::make_unique<SaveData>()), budget_([this] { return KeepGoing(); }) {}

// Defined here because the header only declares SaveData, and unique_ptr needs the complete type
// to delete it.
WorldMaster::~WorldMaster() = default;

void WorldMaster::Awake() {
    BootMaster* boot = BootMaster::Instance();
    if (!boot) return;
    boot->worldMaster = this;
    node().SetActive(false);
}

// A finished pipeline runs again from NormalStart. One that was interrupted keeps its stage and
// goes on from there.
void WorldMaster::OnEnable() {
    if (state == State::Done) state = State::NormalStart;
}

// The border and the graph use what the occlusion baker makes in its start.
void WorldMaster::OnStart() {
    materialMaster->OnStart();
    voxelBounceEffect->OnStart();
    aoBaker->OnStart();
    borderDrawer->OnStart();
    graph->OnStart();
    hoverHightlight->OnStart();
    moduleBuilder->OnStart();
    sandbanker->OnStart();
}

void WorldMaster::Begin() {
    uiMaster->fileManager->OnStart();
}

void WorldMaster::Update() {
    // What is left of a gap depends on the time passed and not on the number of frames: two frames
    // of 10 ms leave as much as one of 20 ms. At 60 frames a second the fast factor is
    // exp(-17/60), about 0.75, and the faster one about 0.70.
    expTFast = std::exp(-kFastRate * Time::deltaTime());
    expTFaster = std::exp(-kFasterRate * Time::deltaTime());
    // KeepGoing measures from here. It is asked between steps, so a single long step can still
    // overrun the budget.
    stopwatch.Restart();
    while (KeepGoing() && Iterate()) {
    }
    flock->OnUpdate();
    butterflyFlock->OnUpdate();
    waveFunctionCollapse->LaterUpdate();
}

void WorldMaster::LateUpdate() {
    propMeshAnimator->OnLateUpdate();
}

bool WorldMaster::Iterate() {
    if (state == State::Done) return false;
    // A stage beyond the last holds the pipeline, as DoNothing does.
    if (state > State::Done) return true;
    // The order of the enumerators is the order of the work. A stage without work costs one call,
    // so several of them can pass within a frame.
    if (!WorkOnStage()) state = static_cast<State>(static_cast<int>(state) + 1);
    return true;
}

bool WorldMaster::WorkOnStage() {
    switch (state) {
        case State::DoNothing:
        case State::Done: return true;
        case State::PreLoad: PrepareLoad(); return false;
        case State::LoadCleanupQubes0:
        case State::LoadCleanupQubes1:
        case State::CleanupRemovedQubes: return moduleBuilder->IterateDeconstructQubes();
        case State::LoadCleanupProps0:
        case State::LoadCleanupProps1:
        case State::CleanupProps: return propPlacer->IterateDeconstructProps();
        case State::ResetPropAnimator: propMeshAnimator->OnReset(); return false;
        // Reports work left until the dim covers the town, which keeps BeginLoadGraph from being
        // reached before that.
        case State::AwaitDim: return !ScreenIsDark();
        case State::BeginLoadGraph: graph->BeginLoad(*saveData); return false;
        case State::LoadGraph: return graph->IterateLoad(*saveData);
        case State::LoadGraphFocus:
        case State::GraphFocus: return graph->IterateFocus();
        case State::LoadOthers: focus->Load(*saveData); return false;
        case State::GridFocus: return grid->IterateFocus();
        case State::Graph: return IterateGraph();
        case State::WaveFunctionCollapse: return waveFunctionCollapse->Iterate();
        case State::WaveFunctionCollapseDecor: return waveFunctionCollapse->IterateDecor();
        case State::WaveFunctionCollapseReset:
            waveFunctionCollapse->ResetPropagationCounter();
            return false;
        case State::Sandbanker: return sandbanker->Iterate();
        case State::Grass: return moduleBuilder->Iterate();
        case State::SpawnBirds: return flock->IterateBirdCreation();
        case State::ResetPropPlacer:
            propPlacer->OnDoneResetting();
            // Without a screen notLoading reads this flag, so there a load counts as over only
            // after the module, prop and cleanup stages. With one, it is over once the Graph stage
            // ends.
            buildingLoadedTown_ = false;
            return false;
        case State::GridBits: return grid->IterateBits(budget_);
        // These stages do nothing and are passed at once. The first two serve as the places where
        // a load and an edit enter.
        case State::StartLoad:
        case State::NormalStart:
        case State::SaveToUrl: break;
    }
    return false;
}

void WorldMaster::PrepareLoad() {
    sandbanker->Clear();
    voxelBounceEffect->End();
    flock->OnReset();
    butterflyFlock->OnReset();
    propPlacer->OnReset();
    if (uiMaster) uiMaster->loadingUi->StartLoading();
    maker->ClearUndoQueue();
}

bool WorldMaster::ScreenIsDark() const {
    // Without a screen nothing would ever dim, and AwaitDim would hold the load for good.
    if (!uiMaster) return true;
    const Ui::Dim& dim = *uiMaster->dim;
    return dim.alphaState.current() > kDarkEnough && dim.dimOrDark.current() > kDarkEnough;
}

bool WorldMaster::IterateGraph() {
    if (graph->Iterate()) return true;
    // The loading screen closes here, with the module stages still to come. Edits pass this point
    // too, not just loads.
    if (uiMaster) uiMaster->loadingUi->StopLoading();
    return false;
}

bool WorldMaster::notLoading() const {
    return uiMaster ? !uiMaster->loadingUi->isLoading() : !buildingLoadedTown_;
}

// A load passes NormalStart by itself, and must not be cut short.
void WorldMaster::ResetState() {
    if (!loadUnderWay()) state = State::NormalStart;
}

void WorldMaster::Load(const SaveData& town) {
    if (!town.IsAcceptable()) return;
    saveData->ReadNonImageDataFrom(town);
    // Set whatever the present stage is, so a second load takes over from one that is under way
    // and begins again at the first stage.
    state = State::StartLoad;
    buildingLoadedTown_ = true;
    if (uiMaster) uiMaster->loadingUi->StartLoading();
    anyChange = false;
}

bool WorldMaster::Load(std::string_view code) {
    const std::optional<SaveData> town = Decode(code, saveData->cam);
    if (town) Load(*town);
    return town.has_value();
}

bool WorldMaster::SaveCurrentAndLoadAsNew(std::string_view code) {
    const std::optional<SaveData> town = Decode(code, saveData->cam);
    // The order matters: a bad code must not cause a save, and the present town must be saved
    // before StartNew and Load give it up. A good code needs uiMaster to be set.
    if (!town || !uiMaster->saveMenu->SaveCurrent()) return false;
    uiMaster->saveMenu->StartNew();
    Load(*town);
    return true;
}

void WorldMaster::New() {
    Load(SaveData{.cam = saveData->cam});
}

void WorldMaster::PopulateSaveData(SaveData& town) {
    focus->Save(town);
    saveCamera->Save(town);
    graph->Save(town);
    // Must follow graph->Save, which fills in the corners and voxels that the code is made from.
    town.saveString = TextSaveSystem::SaveToString(town.corners, town.voxels);
}

std::string WorldMaster::GetSaveString() const {
    SaveData town;
    graph->Save(town);
    return TextSaveSystem::SaveToString(town.corners, town.voxels);
}

}  // namespace Vellmark
