/*
 * Both components follow the side menu's openState: one fades its controls, the other moves its
 * right edge. Fade recomputes everything from current values, so the veil, the menu and a resize
 * can each trigger it in any order.
 */
#include "ui/giving_way.h"

#include "ui/dim.h"
#include "ui/side_menu.h"

namespace Vellmark::Ui {

void GivingWay::OnSetup(UiMaster& master) {
    master_ = &master;
    master.dim->alphaState.Subscribe([this](float) { Fade(); });
    master.sideMenu->openState.Subscribe([this](float) { Fade(); });
}

void GivingWay::Fade() const {
    if (!master_) return;
    const SideMenu& menu = *master_->sideMenu;
    // The controls are centred, so the menu's width counts on both sides: 600 of controls and a
    // 200 menu need 1000.
    const bool narrow = rectTransform().size().x < width + 2 * menu.sideTransform->size().x;
    const float covered = narrow ? menu.openState.current() : 0;
    auto& group = node().Get<CanvasGroup>();
    group.SetAlpha((1 - master_->dim->alphaState.current()) * (1 - covered));
    // The target is used, not the current value, so clicks stop as soon as the menu starts to
    // open.
    group.SetBlocksRaycasts(!narrow || !menu.openState.targetBool());
}

void SteppingAside::OnSetup(UiMaster& master) {
    const float2 home = rectTransform().offsetMax();
    const float2 aside{-master.sideMenu->sideTransform->sizeDelta().x - gap, home.y};
    master.sideMenu->openState.Subscribe([this, home, aside](float open) {
        rectTransform().SetOffsets(rectTransform().offsetMin(), Lerp(home, aside, open));
    });
}

}  // namespace Vellmark::Ui
