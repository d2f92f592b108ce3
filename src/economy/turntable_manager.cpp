/*
 * Spins a prize wheel and pays for the place where it stops. A press on the button starts a spin,
 * either by using up a free one or from the callback of a video. Update then slows the wheel frame
 * by frame, and the angle at rest picks the sector and so the prize. A press counts only while
 * RotateSpeed is 0 or less, and Set stays false from StartSpin until the prize is due.
 */
#include "economy/turntable_manager.h"

#include "economy/android_ad_lib.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "economy/panel_ctrl.h"
#include "economy/shop_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace {

// In degrees a second. With 300 lost each second, a spin lasts about 3.3 to 5 seconds and covers
// roughly 1670 to 3750 degrees, a spread of several turns.
constexpr int kSlowestSpin = 1000, kFastestSpin = 1500;
constexpr float kDeceleration = 300;

enum Gift { kColorGift, kCoinGift, kHeightGift, kBlockGift, kGiftCount };
constexpr int kGiftColors = 3;
constexpr int kCoinsForOwnedColor = 500;

}  // namespace

// Relies on kSectors rising by angle. Below the first start, 32.8, the last sector holds, since it
// runs on through 0: an angle of 10 gives 200 coins, 100 gives a gift.
const TurntableManager::Sector& TurntableManager::SectorAt(float angle) {
    const Sector* reached = &kSectors.back();
    for (const Sector& sector : kSectors) {
        if (angle >= sector.from) reached = &sector;
    }
    return *reached;
}

void TurntableManager::OnEnable() {
    Set_Cion_Text();
    Set_Free();
}

void TurntableManager::Start() {
    PanelCtrl::Closes(*Return_Btn, Panel::Wheel);
    Turntab_Btn->onClick.Bind(*this, &TurntableManager::RequestSpin);
}

void TurntableManager::Update() {
    if (Set) return;
    RotateSpeed -= kDeceleration * Time::deltaTime();
    if (RotateSpeed > 0) {
        const quaternion turn = AxisRotation(-kForward, RotateSpeed * Time::deltaTime());
        // Normalized each frame, or rounding errors would add up over the many small turns.
        Trans->SetLocalRotation(glm::normalize(Trans->localRotation() * turn));
    } else {
        // From here on Update returns at once, so one spin pays one prize.
        Set = true;
        UpdateAngle();
    }
}

void TurntableManager::RequestSpin() {
    if (RotateSpeed > 0) return;
    int& freeSpins = GameManager::Instance()->Turntable_Free;
    if (freeSpins <= 0) {
        AndroidAdLib::WatchVideo([this] { StartSpin(); });
        return;
    }
    --freeSpins;
    Set_Free();
    StartSpin();
}

void TurntableManager::StartSpin() {
    RotateSpeed = Random::Range(kSlowestSpin, kFastestSpin);
    Set = false;
}

void TurntableManager::UpdateAngle() {
    const int coins = SectorAt(EulerAngles(Trans->localRotation()).z).coins;
    if (coins > 0) {
        HintManager::Instance()->Give(Message::Received, SignType::Cion, coins);
    } else {
        Set_Gift();
    }
    Set_Cion_Text();
}

void TurntableManager::Set_Gift() {
    const int gift = Random::Range(0, kGiftCount);
    Log::Info("The wheel draws gift {}.", gift);
    HintManager& hints = *HintManager::Instance();
    switch (gift) {
        case kColorGift: return GiveColor(Random::Range(0, kGiftColors));
        case kCoinGift: return hints.Give(Message::Received, SignType::Cion, 50);
        case kHeightGift: return hints.Give(Message::HeightRaised, SignType::Upper, 2);
        default: return hints.Give(Message::BlocksRaised, SignType::Block, 10);
    }
}

void TurntableManager::GiveColor(int shopColor) {
    GameManager& game = *GameManager::Instance();
    // A colour that is already owned is paid out in coins instead.
    if (game.Get_ColorPrefs(shopColor)) {
        HintManager::Instance()->Give(Message::Received, SignType::Cion, kCoinsForOwnedColor);
    } else {
        game.UnlockColor(shopColor);
        HintManager::Instance()->ShowColor(shopColor, Message::Ok);
    }
}

void TurntableManager::Set_Cion_Text() {
    ShopManager::Refresh();
    Cion_Text->SetText(std::to_string(GameManager::Instance()->Cion()));
}

void TurntableManager::Set_Free() {
    const int freeSpins = GameManager::Instance()->Turntable_Free;
    Free->SetActive(freeSpins <= 0);
    Free_Text->node().SetActive(freeSpins > 0);
    Free_Text->SetText(fmt::format("({}/{})", freeSpins, GameManager::kDailyFreeSpins));
}
