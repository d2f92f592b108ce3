/*
 * PinnedUi shows its group while either of two flags is set, and each setter calls Check to work
 * out the target again. PinUiButton drives the pinned flag of the palette and of the side menu,
 * while the pointer drives the hovered flag.
 */
#include "ui/pinning.h"

#include "engine/widgets/widget.h"
#include "ui/option_buttons.h"
#include "ui/palette_menu.h"
#include "ui/side_menu.h"

namespace Vellmark::Ui {

void PinnedUi::SetPinned(bool pinned) {
    this->pinned = pinned;
    Check();
}

void PinnedUi::SetHovered(bool hovered) {
    this->hovered = hovered;
    Check();
}

// The group's node stays active, so that the pointer can bring it back.
void PinnedUi::OnSetup(UiMaster&) {
    Check();
    auto* group = node().FindInChildren<CanvasGroup>();
    // Only the alpha changes.
    UiMaster::AddState(state.Subscribe([group](float shown) { group->SetAlpha(shown); }));
}

void PinUiButton::OnSetup(UiMaster& master) {
    auto* palettePin = master.paletteMenu->node().FindInChildren<PinnedUi>();
    auto* sidePin = master.sideMenu->node().FindInChildren<PinnedUi>();
    UpdateState& menuOpen = master.sideMenu->openState;
    // Shared by both subscriptions, so it ignores its argument and reads both targets. With the
    // pin off and the menu open, the side menu stays pinned while the palette shows only under the
    // pointer.
    const auto pin = [this, palettePin, sidePin, &menuOpen](float) {
        palettePin->SetPinned(state.targetBool());
        sidePin->SetPinned(state.targetBool() || menuOpen.targetBool());
    };
    state.SubscribeToTarget(pin);
    menuOpen.SubscribeToTarget(pin);
    BindTick(state, *tick);
}

}  // namespace Vellmark::Ui
