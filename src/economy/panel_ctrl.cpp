/*
 * Opening a panel activates the container, moves the frame to the front and shows it; closing
 * hides the frame and then drops the container if no other frame is showing. Both recount the
 * active frames into GameManager's PanelCount instead of adding or subtracting one, so opening a
 * panel that is already open leaves the count right.
 */
#include "economy/panel_ctrl.h"

#include <algorithm>

#include "economy/android_ad_lib.h"
#include "economy/game_manager.h"
#include "engine/math/random.h"
#include "engine/widgets/button.h"

namespace {

// An opening draws one of this many numbers, and one of them brings an advert.
constexpr int kOpeningsPerAdvert = 20, kAdvertDraw = 5;

}  // namespace

void PanelCtrl::AddSetFrame(Panel panel) {
    Node& frame = FrameOf(panel);
    node().SetActive(true);
    frame.SetSiblingIndex(frame.parent()->childCount() - 1);
    frame.SetActive(true);
    CountOpenPanels();
    if (Random::Range(0, kOpeningsPerAdvert) == kAdvertDraw)
        AndroidAdLib::Instance()->AdShowFailed();
}

void PanelCtrl::RemoveSetFrame(Panel panel) {
    FrameOf(panel).SetActive(false);
    CountOpenPanels();
    if (GameManager::Instance()->PanelCount == 0) node().SetActive(false);
}

void PanelCtrl::Opens(Button& button, Panel panel) {
    button.onClick.Subscribe([panel] { Instance()->AddSetFrame(panel); });
}

void PanelCtrl::Closes(Button& button, Panel panel) {
    button.onClick.Subscribe([panel] { Instance()->RemoveSetFrame(panel); });
}

// The order must match the Panel enum, whose value FrameOf uses as the index: Panel::Towns is 3
// and gives File_Frame.
std::array<Node*, 5> PanelCtrl::frames() const {
    return {Set_Frame, Shop_Frame, Sign_In_Frame, File_Frame, Turntable_Frame};
}

void PanelCtrl::CountOpenPanels() const {
    GameManager::Instance()->PanelCount = std::ranges::count_if(frames(), &Node::activeSelf);
}
