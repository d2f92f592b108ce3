/*
 * Walks through the boot states in Update: TakeStep does the work of the present state, and only a
 * true result moves on to the next. A false one repeats the state in the next frame, which is how
 * it waits for the main scene and for the two roots to enter themselves. Done gives false, so the
 * walk ends there.
 */
#include "world/boot_master.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "ui/ui_master.h"
#include "world/world_master.h"

namespace Vellmark {

void BootMaster::OnEnable() {
    if (uiMaster) uiMaster->MaybeSetup();
}

void BootMaster::Update() {
    if (TakeStep()) state = static_cast<State>(static_cast<int>(state) + 1);
}

bool BootMaster::TakeStep() {
    Scene& scene = *Scene::Instance();
    switch (state) {
        case State::Start:
            // A main scene that is already loaded is not loaded a second time.
            if (!scene.IsLoaded(kMainScene)) scene.LoadAsync(kMainScene);
            return true;
        case State::Loading: return scene.IsLoaded(kMainScene);
        case State::UiSetup: return SetUpScreen();
        case State::WorldMasterStart: return StartWorld();
        case State::Being: worldMaster->Begin(); return true;
        case State::Done: break;
    }
    return false;
}

bool BootMaster::SetUpScreen() {
    if (!uiMaster) return false;
    uiMaster->node().SetActive(true);
    uiMaster->MaybeSetup();
    return true;
}

bool BootMaster::StartWorld() {
    if (!worldMaster) return false;
    worldMaster->node().SetActive(true);
    audioListener->SetEnabled(false);
    worldMaster->OnStart();
    return true;
}

}  // namespace Vellmark
