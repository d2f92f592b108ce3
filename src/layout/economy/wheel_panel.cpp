/*
 * Builds the lucky wheel from the sectors that TurntableManager defines, so the picture and the
 * prizes come from the same table. The wheel, its prizes and its rim share one stand, and the
 * manager is given the wheel alone to turn. The footer holds the balance and the spin button.
 */
#include <cmath>

#include "economy/turntable_manager.h"
#include "layout/economy/economy.h"
#include "layout/economy/ornaments.h"

using namespace Kit;

namespace {

// As the two drawings are made.
constexpr float kWheelSize = 400, kRimSize = 460;

// The pointer is at the top, so a wheel turned anticlockwise by an angle shows it the prize that
// lies that far clockwise.
void AddPrize(Box wheel, size_t index, const Words& giftWords) {
    const auto& sectors = TurntableManager::kSectors;
    const TurntableManager::Sector& sector = sectors[index];
    // A sector ends where the next one starts, and the last one ends at the first.
    const float end = sectors[(index + 1) % sectors.size()].from;
    // Adding 360 keeps the width positive where a sector crosses 0. From 330 to 30 gives 60, so
    // the middle is 330 + 30 = 360, which is the top.
    const float middle = sector.from + std::fmod(end - sector.from + 360, 360.0f) / 2;

    const Box spoke = wheel.Child("Prize" + std::to_string(sector.coins));
    // The spoke turns clockwise about the wheel's centre and takes its children along, so the
    // drawing and the amount need just a distance, 97 and 147, from the centre.
    spoke.node().SetLocalRotation(AxisRotation(kForward, -middle));
    const std::string amount = std::to_string(sector.coins);
    // A sector of 0 coins stands for the gift, and it gets words instead of a number.
    const char* drawing = sector.coins == 0 ? "gift" : sector.coins < 500 ? "coin" : "coins";
    Art(spoke, drawing, sector.coins == 0 || sector.coins >= 500 ? 64 : 50).At(kMiddle, {0, 97});
    Label(spoke, sector.coins == 0 ? giftWords : Words(amount.c_str()), 30)
        .Size(120, 38)
        .At(kMiddle, {0, 147});
}

}  // namespace

TurntableManager& AddWheelPanel(Box parent) {
    const auto panel =
        AddPanel<TurntableManager>(parent, "Wheel", {540, 640}, "Lucky wheel", "幸运转盘");
    TurntableManager& turntable = panel.manager;
    PopsUp(panel.plate);

    const Box stand = panel.body.Child("Stand").Size(kRimSize, kRimSize).At(kTop, {0, 4});
    const Box wheel = Art(stand, "wheel", kWheelSize);
    for (size_t i = 0; i < TurntableManager::kSectors.size(); ++i) {
        AddPrize(wheel, i, panel.Say("Gift", "礼物"));
    }
    turntable.Trans = &wheel.node();
    // The rim and the hub are added to the stand after the wheel, so they lie over it and stay
    // still while it turns.
    Art(stand, "wheel_rim", kRimSize);
    Art(Plate(stand, "Hub", Theme::kPaper, 44).Size(88, 88), "gull", 62);

    const Box footer = panel.body.Child("Footer").AlongBottom(60);
    const Box coins = footer.Child("Coins").Size(150, Theme::kControl).At(kLeftSide);
    turntable.Cion_Text = &Balance(coins, "coin");

    const Box spin =
        Plate(footer, "Spin", Theme::kAccent, Theme::kControlRadius).Size(300, 60).At(kRightSide);
    turntable.Turntab_Btn = &AsButton(spin);
    Label(spin, panel.Say("Spin!", "抽奖"), 28, Theme::kPaper).Size(110, 44).At(kMiddle, {-36, 0});
    // The count spans 11 to 81 right of the middle and the video sign 24 to 56, so they overlap
    // and can be read only one at a time.
    const Box freeSpins = Label(spin, "", 22, Theme::kPaper).Named("FreeSpins");
    turntable.Free_Text = &freeSpins.Size(70, 40).At(kMiddle, {46, 0}).Get<Text>();
    turntable.Free = &Symbol(spin, Icon::Video, 32, Theme::kPaper).At(kMiddle, {40, 0}).node();
    return turntable;
}
