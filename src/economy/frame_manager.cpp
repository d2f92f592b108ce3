/*
 * Switches the on-screen controls between the icon menu, the building controls and full screen by
 * fading their groups. The flag fullScreen_, set in SetActive, decides whether the frame button
 * brings the controls back or opens and closes Frame.
 */
#include "economy/frame_manager.h"

#include "economy/android_ad_lib.h"
#include "economy/game_manager.h"
#include "economy/widget_paths.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

// What fades out lets the pointer through from the start.
void Fade(CanvasGroup& group, bool shown, std::function<void()> onComplete = {}) {
    group.SetBlocksRaycasts(shown);
    GameManager::Group(group, shown ? 1 : 0, kFadeSeconds, std::move(onComplete));
}

}  // namespace

void FrameManager::SetActiveFrame(bool build) {
    AndroidAdLib::GameFull(build ? "JianZao" : "CaiDan");
    CanvasGroup& coming = build ? *ArchitectureFrame : *IconFrame;
    CanvasGroup& going = build ? *IconFrame : *ArchitectureFrame;
    // A switch the other way may be under way, and would hide it.
    Tweens::Stop(&coming);
    coming.node().SetActive(true);
    // One after the other: the new group starts to appear only after the old one's half second, so
    // a switch takes about one second.
    Fade(going, false, [&coming, &going] {
        Fade(coming, true);
        going.node().SetActive(false);
    });
    Frame->SetActive(false);
}

// Both ways switch the building controls off, so full screen ends in the icon menu.
void FrameManager::SetActive(bool controlsShown) {
    AndroidAdLib::GameFull(controlsShown ? "TuiChuQuanPing" : "DaKaiQuanPing");
    fullScreen_ = !controlsShown;
    for (CanvasGroup* group : {Palette, IconFrame, TextFrame}) Fade(*group, controlsShown);
    IconFrame->node().SetActive(controlsShown);
    Fade(*ArchitectureFrame, false);
    ArchitectureFrame->node().SetActive(false);
    Frame->SetActive(false);
    Set_Frame_Btn(controlsShown);
}

void FrameManager::Start() {
    node().Get<Button>().onClick.Bind(*this, &FrameManager::OnFrameButton);
}

void FrameManager::OnFrameButton() {
    if (fullScreen_) {
        SetActive(true);
    } else {
        Frame->SetActive(!Frame->activeSelf());
    }
}

// Alpha 0 hides the button without deactivating it, since the next press on it must end full
// screen.
void FrameManager::Set_Frame_Btn(bool normal) {
    node().Get<Graphic>().SetAlpha(normal ? 1 : 0);
    NodeAt(node(), "Add_Btn").Get<Image>().SetSprite(normal ? Spr_Current : Spr);
    NodeAt(node(), "Text").SetActive(normal);
}
