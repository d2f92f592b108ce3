#pragma once

#include "ui/ui_master.h"

class RectTransform;

namespace Vellmark::Ui {

// The panel of options that slides in from the right, pushing the town aside. Its node carries a
// canvas group.
class SideMenu final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    UiMaster* master = nullptr;
    RectTransform* sideTransform = nullptr;     // the panel, with its pivot at the right
    RectTransform* contentTransform = nullptr;  // lags behind the panel
    Graphic* sideButtonOpen = nullptr;          // the tab's icon while the menu is open
    Graphic* sideButtonClose = nullptr;         // and while it is closed
    CanvasGroup* tabCanvasGroup = nullptr;
    CanvasGroup* sideCanvasGroup = nullptr;
    UpdateState openState;
    UpdateState sideButtonState;

    void Open() { openState.SetTarget(1); }
    void Close() { openState.SetTarget(0); }
    void Toggle() { openState.FlipTarget(); }

    void Button_SideButton() { Toggle(); }
    void Button_New() const;
    void Button_Load();
    void Button_Quit_Full() const;

    void OnSetup(UiMaster& master) override;

private:
    void Slide(float open) const;
    void CrossfadeIcons(float open) const;
    void HideUnderDimmer();
};

}  // namespace Vellmark::Ui
