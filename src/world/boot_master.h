#pragma once

#include "engine/base/sole_instance.h"
#include "engine/scene/component.h"

class AudioListener;

namespace Vellmark {

class WorldMaster;

namespace Ui {
class Dim;
class LoadingUi;
class UiMaster;
}  // namespace Ui

// Lives in the boot scene. Loads the main scene and starts the screen, then the world, then the
// first load, one step a frame.
class BootMaster final : public UniqueComponent, public SoleInstance<BootMaster> {
public:
    enum class State { Start, Loading, UiSetup, WorldMasterStart, Being, Done };

    static constexpr const char* kMainScene = "Vellmark";

    // The screen root takes these two over.
    Ui::Dim* dim = nullptr;
    Ui::LoadingUi* loadingUi = nullptr;
    // Listens until the world's own listener does.
    AudioListener* audioListener = nullptr;

    // Each of the two roots enters itself here when it wakes, and deactivates its node.
    WorldMaster* worldMaster = nullptr;
    Ui::UiMaster* uiMaster = nullptr;

    State state = State::Start;

    void OnEnable() override;
    void Update() override;

private:
    // False when the present step has to be tried again.
    bool TakeStep();
    bool SetUpScreen();
    bool StartWorld();
};

}  // namespace Vellmark
