/*
 * Brings the screens up in a fixed order and steps their moving values. MaybeSetup loads the
 * settings, takes over the shared overlays, and then calls OnStart on all parts before OnSetup on
 * any. AddState makes a state join one list when it starts moving and leave it when it stops, and
 * Update steps what is in that list.
 */
#include "ui/ui_master.h"

#include <algorithm>
#include <utility>

#include "economy/file_manager.h"
#include "engine/base/log.h"
#include "ui/dim.h"
#include "ui/loading_ui.h"
#include "world/boot_master.h"

namespace Vellmark::Ui {
namespace {

void MoveTo(Component& overlay, const Node& placeholder) {
    // The overlay takes the placeholder's index, and so its place in the order of siblings.
    const int index = placeholder.siblingIndex();
    overlay.node().SetParent(*placeholder.parent());
    overlay.node().SetSiblingIndex(index);
    overlay.SetEnabled(true);
}

}  // namespace

void UiMaster::Awake() {
    BootMaster::Instance()->uiMaster = this;
    node().SetActive(false);
}

void UiMaster::MaybeSetup() {
    if (!std::exchange(hasStarted, true)) {
        fileManager->LoadOrCreateSettingsData();
        // Comes before the parts are called, as some of them subscribe to the dimmer in OnSetup.
        AdoptOverlays();
        for (IUiSetup* setup : GatherSetups()) setup->OnStart(*this);
    }
    if (!std::exchange(hasSetup, true)) {
        for (IUiSetup* setup : GatherSetups()) setup->OnSetup(*this);
    }
}

void UiMaster::AdoptOverlays() {
    dim = BootMaster::Instance()->dim;
    MoveTo(*dim, *dimSibling);
    loadingUi = BootMaster::Instance()->loadingUi;
    MoveTo(*loadingUi, *loadingUiSibling);
}

std::vector<UiMaster::IUiSetup*> UiMaster::GatherSetups() const {
    std::vector<IUiSetup*> setups;
    node().CollectInChildren(setups);
    return setups;
}

void UiMaster::AddState(UpdateState& state) {
    std::vector<UpdateState*>& moving = Instance()->states;
    // A state already on the move has had its onStart, and would otherwise not be stepped. The
    // handlers below hold a reference, so the state must outlive them.
    if (state.isUpdating()) moving.push_back(&state);
    state.onStart.Subscribe([&moving, &state] { moving.push_back(&state); });
    state.onStop.Subscribe([&moving, &state] {
        const auto found = std::ranges::find(moving, &state);
        if (found != moving.end()) moving.erase(found);
    });
    state.PushValue();
}

// A value that arrives leaves the list, and its listeners may stop others.
void UiMaster::Update() {
    // Going backwards, a removal does not shift the states still to come. If the last of three
    // stops itself and the second, index 1 is out of range and skipped, and index 0 still gets its
    // step.
    for (size_t i = states.size(); i-- > 0;) {
        if (i < states.size()) states[i]->Step();
    }
}

void UiMaster::OnApplicationQuit() {
    // Before the start no settings have been loaded here, so there are none to save.
    if (!hasStarted) return;
    RunGuarded([this] { fileManager->SaveCurrent(false); });
    fileManager->SaveSettings();
}

}  // namespace Vellmark::Ui
