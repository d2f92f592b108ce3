#pragma once

#include "engine/widgets/widget.h"
#include "ui/ui_master.h"

namespace Vellmark::Ui {

// Fades the canvas group on its node under the dimmer, and on a narrow screen also while the side
// menu is open, which would cut its controls in half. Its node fills the screen.
class GivingWay final : public Widget, public UiMaster::IUiSetup {
public:
    // What its controls take, about the middle of the screen.
    float width = 0;

    void OnSetup(UiMaster& master) override;
    void OnRectResized() override { Fade(); }

private:
    void Fade() const;

    const UiMaster* master_ = nullptr;
};

// Draws the right edge of its node's rectangle in as the side menu opens, to stay clear of it.
class SteppingAside final : public Widget, public UiMaster::IUiSetup {
public:
    // What is left between the edge and the open menu.
    float gap = 0;

    void OnSetup(UiMaster& master) override;
};

}  // namespace Vellmark::Ui
