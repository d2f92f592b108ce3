#pragma once

#include "engine/input/pointer_events.h"
#include "ui/ui_master.h"

namespace Vellmark::Ui {

// Shows the first canvas group on or below its node while it is pinned or under the pointer.
class PinnedUi final : public UniqueComponent, public UiMaster::IUiSetup, public HoverHandler {
public:
    UpdateState state{1};

    void SetPinned(bool pinned);

    void OnSetup(UiMaster& master) override;
    void OnPointerEnter(const PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(const PointerEvent&) override { SetHovered(false); }
    void OnDisable() override { SetHovered(false); }

private:
    void SetHovered(bool hovered);
    void Check() { state.SetTargetBool(pinned || hovered); }

    bool pinned = true, hovered = false;
};

// Pins the palette and the side menu's tab. An open side menu stays in sight either way.
class PinUiButton final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    CanvasGroup* tick = nullptr;
    UpdateState state{1};

    void Button_Toggle0() { state.FlipTarget(); }

    void OnSetup(UiMaster& master) override;
};

}  // namespace Vellmark::Ui
