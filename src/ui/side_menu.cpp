/*
 * Moves the side panel and all that depends on it from one value, openState, which runs from 0 for
 * closed to 1 for open. Slide places the panel, its content and the edge of the game view, while a
 * second state follows the same target and crossfades the tab's icons. The dimmer's veil fades the
 * tab and switches the whole menu off when it is fully dark.
 */
#include "ui/side_menu.h"

#include "economy/file_manager.h"
#include "engine/app/display.h"
#include "engine/widgets/graphic.h"
#include "ui/dim.h"
#include "ui/game_view_rect.h"
#include "ui/save_menu.h"

namespace Vellmark::Ui {
namespace {

constexpr float kContentLag = 0.2f;

void SetLocalX(Node& node, float x) {
    float3 position = node.localPosition();
    position.x = x;
    node.SetLocalPosition(position);
}

void ShowIcon(Graphic& icon, float3 color, float shown) {
    // Half shown, an icon has 0.75 of its size and half its opacity.
    icon.node().SetLocalScale({float2((shown + 1) / 2), icon.node().localScale().z});
    icon.SetColor({color, shown});
    icon.node().SetActive(shown > 0);
}

}  // namespace

void SideMenu::OnSetup(UiMaster&) {
    openState.Subscribe([this](float open) { Slide(open); });
    openState.onTargetChange.Subscribe([this](float target) {
        // This follows the target, not the moving value, so a closing panel lets clicks through
        // from the start.
        sideCanvasGroup->SetBlocksRaycasts(target > 0);
        sideButtonState.SetTarget(target);
    });
    UiMaster::AddState(openState);
    UiMaster::AddState(sideButtonState.Subscribe([this](float open) { CrossfadeIcons(open); }));
    HideUnderDimmer();
}

void SideMenu::Slide(float open) const {
    const float width = sideTransform->sizeDelta().x;
    // With a width of 300 and `open` at 0.75 the panel is 75 off its place, the content lags by 15
    // more, and the game view gives up 225.
    const float offset = (1 - open) * width;
    SetLocalX(sideTransform->node(), sideTransform->parent()->rect().max().x + offset);
    SetLocalX(contentTransform->node(), kContentLag * offset);
    sideCanvasGroup->node().SetActive(open > 0);
    master->gameViewRect->SetRight(width * open);
}

void SideMenu::CrossfadeIcons(float open) const {
    const float3 color = sideButtonOpen->color();
    ShowIcon(*sideButtonOpen, color, open);
    ShowIcon(*sideButtonClose, color, 1 - open);
}

void SideMenu::HideUnderDimmer() {
    UpdateState& veil = master->dim->alphaState;
    veil.Subscribe([this](float dimmed) {
        node().SetActive(dimmed < 1);
        tabCanvasGroup->SetAlpha(1 - dimmed);
    });
    // Input stops as soon as the veil heads for 1, well before the node is switched off at full
    // dark.
    veil.SubscribeToTarget(
        [this](float target) { node().Get<CanvasGroup>().SetBlocksRaycasts(target < 1); });
}

void SideMenu::Button_New() const {
    master->fileManager->AskNewTown();
}

void SideMenu::Button_Load() {
    master->saveMenu->Open();
    Close();
}

void SideMenu::Button_Quit_Full() const {
    Display::Instance()->RequestQuit();
}

}  // namespace Vellmark::Ui
