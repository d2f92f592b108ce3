#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace Vellmark {

class AoBaker;
class AudioSourcePool;
class BorderDrawer;
class ClickEffect;
class Focus;
class GridGenerator;
class GroundClicker;
class HoverData;
class HoverHightlight;
class Maker;
class MaterialMaster;
class ModuleBuilder;
class PropPlacer;
class Sandbanker;
class SaveCamera;
class ScreenshotCamera;
class UiAudio;
class VoxelBounceEffect;
class WaveFunctionCollapse;
class WorldMeshes;
struct MiscReferences;
struct SaveData;
struct SaveDataAsset;

namespace Graphs {
class Graph;
}
namespace Life {
class BirdFlock;
class ButterflyFlock;
}  // namespace Life
namespace Modules {
class ModuleLibrary;
}
namespace Props {
class PropMeshAnimator;
}
namespace Ui {
class UiMaster;
}

// The owner of the world, through which its components reach each other.
//
// An edit or a load only records its change and sets the stage. The rebuilding is done here, over
// the following frames, as far as each frame's time budget goes. Every stage works from queues that
// the components keep, so a pass may be restarted at any point without losing work.
class WorldMaster final : public UniqueComponent {
public:
    // The stages of the pipeline, in the order they are passed.
    enum class State : uint8_t {
        DoNothing,
        StartLoad,
        PreLoad,
        LoadCleanupQubes0,
        LoadCleanupProps0,
        ResetPropAnimator,
        AwaitDim,
        BeginLoadGraph,
        LoadGraph,
        LoadGraphFocus,
        LoadOthers,
        LoadCleanupQubes1,
        LoadCleanupProps1,
        NormalStart,
        GraphFocus,
        GridFocus,
        Graph,
        WaveFunctionCollapse,
        WaveFunctionCollapseDecor,
        WaveFunctionCollapseReset,
        Sandbanker,
        Grass,
        SpawnBirds,
        CleanupRemovedQubes,
        CleanupProps,
        ResetPropPlacer,
        SaveToUrl,
        GridBits,
        Done,
    };

    // Null when the world runs without the screen.
    Ui::UiMaster* uiMaster = nullptr;
    UiAudio* uiAudioSourcePool = nullptr;

    GridGenerator* grid = nullptr;
    GroundClicker* groundClicker = nullptr;
    Maker* maker = nullptr;
    Graphs::Graph* graph = nullptr;
    const Modules::ModuleLibrary* moduleLibrary = nullptr;
    WorldMeshes* worldMeshes = nullptr;
    WaveFunctionCollapse* waveFunctionCollapse = nullptr;
    Focus* focus = nullptr;
    AoBaker* aoBaker = nullptr;
    HoverHightlight* hoverHightlight = nullptr;
    MaterialMaster* materialMaster = nullptr;
    ClickEffect* clickEffect = nullptr;
    VoxelBounceEffect* voxelBounceEffect = nullptr;
    ModuleBuilder* moduleBuilder = nullptr;
    HoverData* hoverData = nullptr;
    PropPlacer* propPlacer = nullptr;
    BorderDrawer* borderDrawer = nullptr;
    Life::BirdFlock* flock = nullptr;
    Sandbanker* sandbanker = nullptr;
    AudioSourcePool* audioSourcePool = nullptr;
    SaveCamera* saveCamera = nullptr;
    ScreenshotCamera* screenshotCamera = nullptr;
    const SaveDataAsset* defaultSaveData = nullptr;
    Props::PropMeshAnimator* propMeshAnimator = nullptr;
    const MiscReferences* miscReferences = nullptr;
    Life::ButterflyFlock* butterflyFlock = nullptr;

    float milliseconds = 8;  // the budget of a frame
    State state = State::DoNothing;
    // The town has changes that no writer has saved yet.
    bool anyChange = false;
    // How much of a gap is left after this frame, for things that ease fast and faster.
    float expTFast = 0, expTFaster = 0;

    WorldMaster();
    ~WorldMaster() override;

    // Starts the world's components, once, before anything is loaded.
    void OnStart();
    // Asks the saved-town panel for the first town.
    void Begin();

    // True while this frame's budget lasts.
    bool KeepGoing() const {
        return static_cast<float>(stopwatch.elapsedMilliseconds()) < milliseconds;
    }
    // KeepGoing, to hand on.
    const std::function<bool()>& budget() const { return budget_; }
    // One step of the pipeline. False when it rests.
    bool Iterate();

    // The loading screen is closed. Without one: the town that was last loaded is built.
    bool notLoading() const;
    // The graph does not hold the town that was last asked for yet.
    bool loadUnderWay() const { return state > State::DoNothing && state < State::NormalStart; }

    void SetDirty() { anyChange = true; }
    // Has the town rebuilt after a change.
    void ResetState();

    // Replaces the town and the camera's pose over the following frames. An unacceptable record is
    // logged and changes nothing.
    void Load(const SaveData& town);
    // The same from a text code, keeping the pose last loaded. A bad code changes nothing.
    bool Load(std::string_view code);
    // Has the town browser save the present town, and loads the code as a town without a file.
    // False, with nothing replaced, for a bad code or a failed save.
    bool SaveCurrentAndLoadAsNew(std::string_view code);
    // Loads an empty town.
    void New();

    // Fills in the camera's pose, the pictures, the blocks and the text code.
    void PopulateSaveData(SaveData& town);
    std::string GetSaveString() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // True while the present stage has work left.
    bool WorkOnStage();
    void PrepareLoad();
    bool ScreenIsDark() const;
    bool IterateGraph();

    Stopwatch stopwatch;
    std::unique_ptr<SaveData> saveData;  // what is being loaded, or was last
    std::function<bool()> budget_;
    bool buildingLoadedTown_ = false;
};

}  // namespace Vellmark
