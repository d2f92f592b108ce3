/*
 * Runs a reward box from its closed state to the payout. Initial dresses it from the kind and
 * count and settles the multiplier on offer. A tap shrinks the closed box and brings up the
 * reward, whose two buttons both lead to Claim, one directly and one after a video. Claim pays
 * shells or coins and hands the node to HintManager.
 */
#include "economy/bk_manager.h"

#include "economy/android_ad_lib.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "economy/widget_paths.h"
#include "engine/math/random.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace {

constexpr float kOpeningSeconds = 0.3f;
constexpr float kShellIconSize = 200, kCoinIconSize = 100;

}  // namespace

void BkManager::Initial(bool mayTriple, int anim) {
    const bool shells = bkType == BkType::Shell;
    BkAmim->SetInteger("Set_Int", anim);
    HintBkAmim->SetEnabled(shells);
    Image& icon = HintBkAmim->node().Get<Image>();
    icon.SetSprite(shells ? ShellSpr : Spr);
    icon.rectTransform().SetSizeDelta(float2(shells ? kShellIconSize : kCoinIconSize));

    // Settled once here, so that the caption and the later payout agree. Shell boxes never triple.
    Double_Bool = !shells && mayTriple && Random::value() > 0.5f;
    DoubleText->SetText(Double_Bool ? InLanguage("TripleClaim", "三倍领取")
                                    : InLanguage("DoubleClaim", "双倍领取"));
    CountText->SetText(Times(Count));
}

void BkManager::OnEnable() {
    Set_Language();
    // Stopped before the scale is reset, or a tween still running could overwrite the zero.
    Tweens::Stop(HintTrans);
    HintTrans->SetLocalScale(float3(0));
    BkAmim->node().SetLocalScale(float3(1));
}

void BkManager::Start() {
    BkAmim->node().Get<Button>().onClick.Bind(*this, &BkManager::OpenBox);
    Btn->onClick.Subscribe([this] { Claim(1); });
    DoubleBtn->onClick.Bind(*this, &BkManager::ClaimAfterVideo);
}

void BkManager::Relink(const CopyMap& copies) {
    LanguageManager::Relink(copies);
    copies.Relink(HintTrans, BkAmim, HintBkAmim, Btn, DoubleBtn, DoubleText, CountText);
}

void BkManager::OpenBox() {
    GameManager::Scales(BkAmim->node(), float3(0), kOpeningSeconds,
                        [this] { GameManager::Scales(*HintTrans, float3(1), kOpeningSeconds); });
}

void BkManager::ClaimAfterVideo() {
    // The lambda keeps the claim number of the moment of asking. If that was 4 and the box is
    // claimed plainly meanwhile, claims_ is 5 and the late video pays nothing.
    AndroidAdLib::WatchVideo([this, claims = claims_] {
        if (claims == claims_) Claim(Double_Bool ? 3 : 2);
    });
}

void BkManager::Claim(int multiplier) {
    ++claims_;
    if (bkType == BkType::Shell) {
        GameManager::Instance()->Set_Shell(Count * multiplier);
    } else {
        GameManager::Instance()->Set_Cion(Count * multiplier);
    }
    HintManager::Instance()->Des_Obj(node());
}
