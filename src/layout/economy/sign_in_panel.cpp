/*
 * Builds the sign-in window, a title picture and one slot for each day in a shared grid, with the
 * claim buttons below. The pictures and amounts of the rewards are left empty, and SignManager is
 * given the slots in the order of the days.
 */
#include <fmt/format.h>

#include "economy/sign_manager.h"
#include "layout/economy/economy.h"
#include "layout/economy/ornaments.h"

using namespace Kit;

namespace {

constexpr float2 kDaySize{140, 164};
constexpr float kDayGap = 14;
constexpr float kBandHeight = 36;
// Day 1 is at index 0. The length also sets the number of days: seven and the title fill the eight
// cells.
constexpr std::array kRewardsOfDay = {1, 1, 2, 1, 2, 2, 1};

// In a grid of four by two.
Box InCell(Box box, int cell) {
    // Columns are centred around 0 and rows go down from the top. Cell 5 has column 1 and row 1,
    // so it lies at (1 - 1.5) * 154 = -77 and -1 * 178 = -178.
    const float2 offset = float2(cell % 4 - 1.5f, -(cell / 4)) * (kDaySize + kDayGap);
    return box.Size(kDaySize.x, kDaySize.y).At(kTop, offset);
}

void AddReward(Box holder, float iconSize) {
    Illustration(holder, "Image", nullptr, iconSize).At(kMiddle, {0, -4});
    Label(holder, "", 22).AlongBottom(28, {2, 12});
}

Image& AddDay(Box days, SignManager& signIn, int day) {
    const bool twoRewards = kRewardsOfDay.at(day - 1) == 2;
    // InCell replaces the size of 0, and the name given here replaces the drawing's.
    const Box slot = InCell(Art(days, twoRewards ? "day_double" : "day", 0), day)
                         .Named(fmt::format("Day{}", day));
    const Words title(signIn, fmt::format("Day {}", day), fmt::format("第{}天", day));
    Label(slot, title, 19, Theme::kPaper).AlongTop(kBandHeight).Named("Title");
    if (twoRewards) {
        // Each half is 68 wide, from 2 to 70 and from 70 to 138. The names "0" and "1" tell the
        // two rewards apart.
        AddReward(slot.Child("0").Fill(2, 0, kDaySize.x / 2, 0), 58);
        AddReward(slot.Child("1").Fill(kDaySize.x / 2, 0, 2, 0), 58);
    } else {
        AddReward(slot, 76);
    }
    return slot.Get<Image>();
}

}  // namespace

SignManager& AddSignInPanel(Box parent) {
    const auto panel =
        AddPanel<SignManager>(parent, "SignIn", {664, 536}, "Daily gifts", "每日签到");
    SignManager& signIn = panel.manager;
    PopsUp(panel.plate);
    signIn.HintE_Spr = ArtSprite("calendar_en");
    signIn.HintC_Spr = ArtSprite("calendar_zh");
    signIn.colors = Theme::kPaper;

    const Box days = panel.body.Child("Days");
    // The title takes cell 0, which is why a day's number can serve as its cell.
    signIn.Hint = &InCell(Illustration(days, "Title", nullptr, 0), 0).Get<Image>();
    for (int day = 1; day <= std::ssize(kRewardsOfDay); ++day) {
        signIn.Receives.push_back(&AddDay(days, signIn, day));
    }
    // One mark serves all the days. It reaches 4 beyond a slot at the top and sides, and its
    // height of 40 ends level with the title band at 36.
    const Box today = Well(days, "Today", Theme::kAccent, 16).AlongTop(kBandHeight + 4, {-4, -4});
    Label(today, panel.Say("Today", "今天"), 20, Theme::kPaper);
    signIn.todayMark = &today.node();

    const Box footer = panel.body.Child("Footer").AlongBottom(56, {6, 0});
    const Box coins = footer.Child("Coins").Size(kDaySize.x, Theme::kControl).At(kLeftSide);
    signIn.Cion_Text = &Balance(coins, "coin");
    // 448 is two buttons of 217 and the gap of 14.
    const Box claims = Row(footer, "Claims", kDayGap).Size(448, 56).At(kRightSide);
    signIn.Double_Btn = &AsButton(
        Face(claims, "Double", Icon::Video, panel.Say("Claim double", "双倍领取"), Tone::Sea)
            .Size(217, 56));
    signIn.Receive_Btn = &TextButton(claims, "Claim", panel.Say("Claim", "领取"), Tone::Accent);
    Box(*signIn.Receive_Btn).Size(217, 56);
    return signIn;
}
