/*
 * Plays the economy through its own widgets and checks what the player gets from sign-ins, the
 * shop, the wheel, milestone boxes and videos. A test mostly sets preferences, starts the game
 * with PlayInTownOf, presses buttons by caption or pointer and then reads balances, labels and
 * dialogs. A reward for a video stays pending until FinishVideo delivers the host's message.
 * Preferences outlive a restart within a test, and dialogs are pooled, so several tests look for
 * what an earlier step left behind. The tests towards the end go through tables of expected
 * values, one row at a time.
 */
#include <set>

#include <gmock/gmock.h>

#include "economy/android_ad_lib.h"
#include "economy/bk_manager.h"
#include "economy/btn_manager.h"
#include "economy/file_manager.h"
#include "economy/frame_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/hint_manager.h"
#include "economy/set_manager.h"
#include "economy/shell_managwe.h"
#include "economy/shop_manager.h"
#include "economy/sign_manager.h"
#include "economy/town_card.h"
#include "economy/turntable_manager.h"
#include "economy/widget_paths.h"
#include "engine/host/network.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "play/economy_game.h"
#include "support/test_canvas.h"
#include "ui/palette.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Rewards : public EconomyGame {
protected:
    // "Reward" holds the number of days already claimed, so day 1 stores 0 and day 8 stores 7,
    // which means that the week is over. The zero in "RewardCollection" says that today's gift has
    // not been taken; a claim sets it to 1.
    void OpenSignInDay(int day) {
        Preferences::SetInt("Reward", day - 1);
        Preferences::SetInt("RewardCollection", 0);
    }

    // A gift may bring more than one dialog, or none. The bound of three keeps a dialog that
    // refuses to close from hanging the test.
    void DismissDialogs() {
        for (int i = 0; i < 3 && Shows("OK"); ++i) Press("OK");
    }

    // Aims at the spot where a block of that height would be added on the square. Height 0 counts
    // towards the height limit, so a block at height 1 needs a limit of at least 2. While the game
    // is in its adding mode, the right button removes.
    void TapOnSquare(int height, MouseButton button = MouseButton::Left) {
        Click(ScreenPosToAdd(kSquare, height), button);
        Rest();
    }

    // The claim buttons belong to the opened box, so the opening gets 0.4 s to play before a test
    // presses one.
    void OpenMilestoneBox() {
        Press("Tap the box to open it");
        RunSeconds(0.4f);
    }

    void ShowBuildFrame() {
        Press("More");
        Press("Build");
        RunSeconds(1);
    }

    // A press that comes soon after another one asks for no video, so a test that needs a further
    // video waits first.
    void WaitForNextVideo() { RunSeconds(5); }
};

TEST_F(Rewards, ANewPlayerIsGreetedInChineseAndMaySwitchAndMute) {
    // With these keys gone the game starts as it does for a new player: in Chinese, and with the
    // first gift still to be claimed.
    for (const char* key : {"Language", "Collection", "RewardCollection"}) {
        Preferences::DeleteKey(key);
    }
    PlayInTownOf(15);
    ASSERT_TRUE(IsOpen(Panel::SignIn));
    Press("领取");
    Answer(Message::Received, "好的");
    ClosePanel(Panel::SignIn);
    OpenPanel(Panel::Towns);
    ClosePanel(Panel::Towns);
    EXPECT_TRUE(Shows("数量上限:\n15/30"));

    OpenPanel(Panel::Settings);
    Press(Find<SetManager>().English_Btn);
    // Turns the sound on. The restart below shows that the choice was stored, before the other
    // button turns it off.
    Press(Find<SetManager>().Open_Btn);
    ClosePanel(Panel::Settings);
    EXPECT_TRUE(Shows("Quantity Limit:\n15/30"));
    OpenPanel(Panel::Towns);
    EXPECT_TRUE(Shows("Free slot"));

    // The gift of day 1 was taken before the restart, so the panel does not greet the player
    // again, and its 250 coins are still there.
    QuitAndPlay();
    EXPECT_FALSE(IsOpen(Panel::SignIn));
    EXPECT_EQ(game().Cion(), 250);
    EXPECT_EQ(game().Sound(), 1);
    Press("Settings");
    Press(Find<SetManager>().Shut_Btn);
    EXPECT_EQ(game().Sound(), 0);
}

TEST_F(Rewards, EveryMessageFitsItsDialogAtFullSize) {
    Play();
    HintManager& hints = *HintManager::Instance();
    // 0 selects Chinese and 1 English, as for Set_Language everywhere in these tests.
    for (const int english : {0, 1}) {
        game().Set_Language(english);
        for (int number = 0; number < kMessageCount; ++number) {
            hints.Notify(static_cast<Message>(number));
            RunFrames();
            const Text& text = *hints.go->Get<HintCtrl>().texts[1];
            // A shrink of 1 means that the text was set at its full size; text that is too long
            // for its box would have been scaled down.
            EXPECT_EQ(text.Typeset().shrink, 1) << text.text();
            // Gives the dialog back, so that the next message can reuse it.
            hints.Des_Obj(*hints.go);
        }
    }
    // One child after every message in two languages shows that the same pooled dialog served them
    // all.
    EXPECT_EQ(hints.node().childCount(), 1);
}

TEST_F(Rewards, AWeekOfSignInsPaysEachDayOnceAndRaisesTheLabels) {
    OpenSignInDay(1);
    PlayInTownOf(15);
    // Running totals. Days 1, 2, 4 and 7 pay 250, 400, 1000 and 1800 coins; days 3, 5 and 6 pay in
    // limits and a colour, so the total stands still.
    const int coinsAfterDay[] = {250, 650, 650, 1650, 1650, 1650, 3450};
    for (const int coins : coinsAfterDay) {
        OpenPanel(Panel::SignIn);
        Press("Claim");
        DismissDialogs();
        // A second claim on the same day is answered with a message, and the total checked below
        // must not move.
        Press("Claim");
        Answer(Message::AlreadyClaimed, "OK");
        EXPECT_EQ(game().Cion(), coins);
        ClosePanel(Panel::SignIn);
        // Leaves out a day each time. The gifts still come in order, because the next one depends
        // on the number claimed and not on the date.
        clock().now += std::chrono::days(2);
    }
    // The block limit of 30 grows by 20, 40 and 30 on days 3, 5 and 6 to 120. The height limit of
    // 10 grows by 5 on days 3 and 5 to 20.
    EXPECT_EQ(BlockLabel(), "15/120");
    EXPECT_EQ(HeightLabel(), "2/20");
    // Swatch 6 belongs to shop colour 3, the gift of day 6, since a colour's swatch lies three
    // places after its number.
    EXPECT_TRUE(game().Pickers[6]->activeSelf());

    OpenPanel(Panel::SignIn);
    Press("Claim double");
    Answer(Message::SignInOver, "OK");
    // With the week over, the doubled claim must be turned down before a video is asked for.
    EXPECT_EQ(host.videosAsked, 0);
}

TEST_F(Rewards, TheLocalHostsVideoDoublesTheDayOfTheColour) {
    // This host ends its video by itself, so the test runs on for a second and does not call
    // FinishVideo.
    host.kind = Host::Local;
    OpenSignInDay(6);
    PlayInTownOf(15);
    Press("Claim double");
    RunSeconds(1);
    EXPECT_EQ(game().Get_ColorPrefs(3), 1);
    // A colour cannot be given twice, so the second half of the doubled gift is 1000 coins.
    EXPECT_EQ(game().Cion(), 1000);
    // 30 at the start and twice the gift of 30.
    EXPECT_EQ(game().ArchitectureLimit(), 90);
    // The doubling must apply to what is paid and leave the record itself at 30, or a later claim
    // would pay too much.
    EXPECT_EQ(game().receiveCtrls[5][1].Count, 30);
    EXPECT_TRUE(Shows("Colour"));
}

TEST_F(Rewards, TheLocalHostTakesTheNextPressAsSoonAsItsVideoIsOver) {
    host.kind = Host::Local;
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    // At a quarter of the speed, a wait measured in scaled time would last four times as long. The
    // second press has to count at either speed as soon as no action is pending.
    for (const float timeScale : {1.0f, 0.25f}) {
        Time::SetTimeScale(timeScale);
        // Counter 2 belongs to colour 11, the third of those that videos pay for.
        const int watched = game().Get_Ads(2);
        for (int i = 0; i < 2; ++i) {
            Click(MiddleOf(*ShopManager::Instance()->ColorFrame[11]));
            while (AndroidAdLib::Instance()->action && Time::unscaledTime() < 60) RunFrames();
        }
        EXPECT_EQ(game().Get_Ads(2), watched + 2) << timeScale;
    }
}

TEST_F(Rewards, AVideoThatEndsAfterThePlainClaimPaysNothing) {
    OpenSignInDay(1);
    PlayInTownOf(15);
    Press("Claim double");
    Press("Claim");
    DismissDialogs();
    // The video was asked for while the gift was still open and ends after the plain claim. The
    // 250 coins must stay 250, although the reward for the doubled claim was pending.
    FinishVideo();
    EXPECT_EQ(game().Cion(), 250);
    EXPECT_EQ(game().RewardCollection(), 1);
}

TEST_F(Rewards, BuildingMeetsTheMilestoneAndThenBothLimits) {
    // With a town of 19, the first tap reaches the milestone at 20, the second block fills the
    // limit of 21, and the third is refused.
    Preferences::SetInt("ArchitectureLimit", 21);
    Preferences::SetInt("HeightLimit", 2);
    Preferences::SetInt("Cion", 100);
    PlayInTownOf(19);
    TapOnSquare(1);
    OpenMilestoneBox();
    Press("DoubleClaim");
    FinishVideo();
    // The box at 20 blocks holds one shell, and the video doubles it.
    EXPECT_EQ(game().Shell(), 2);

    TapOnSquare(2);
    // Height 2 would be the third level, which the limit of 2 refuses. "Yes" leads to the shop,
    // where the 100 coins pay for five more levels and make the limit 7.
    Answer(Message::HeightLimitReached, "Yes");
    Press("Supplies");
    Press(ShopManager::Instance()->Height_Btn);
    Answer(Message::HeightRaised, "OK");
    ClosePanel(Panel::Shop);
    EXPECT_THAT(HeightLabel(), testing::EndsWith("/7"));

    TapOnSquare(2);
    TapOnSquare(3);
    Answer(Message::BlockLimitReached, "Cancel");
    EXPECT_EQ(BlockLabel(), "21/21");

    // Falls back from 21 to the milestone's own number, which must not bring its box again.
    TapOnSquare(3, MouseButton::Right);
    EXPECT_EQ(BlockLabel(), "20/21");
    EXPECT_FALSE(Shows("Tap the box to open it"));

    // Goes down to 19 and up to 20 once more, so the milestone is now also reached from below.
    TapOnSquare(2, MouseButton::Right);
    TapOnSquare(2);
    EXPECT_EQ(BlockLabel(), "20/21");
    EXPECT_FALSE(Shows("Tap the box to open it")) << "a milestone pays once";
}

TEST_F(Rewards, ALateVideoNeitherPaysABoxAgainNorTakesTheNextOne) {
    PlayInTownOf(15);
    // Reports a number of blocks to the game directly, without building them.
    game().Set_Grade(20);
    OpenMilestoneBox();
    Press("DoubleClaim");
    // Takes the single shell while the video for the doubled claim is still running.
    Press("Claim");
    game().Set_Grade(50);
    // The video ends while the box for 50 blocks waits. It must add no shell for the first box and
    // no coins from the second.
    FinishVideo();
    EXPECT_EQ(game().Shell(), 1);
    EXPECT_EQ(game().Cion(), 0);

    // 75 is no milestone and adds no box, so two are waiting: those for 50 and 100 blocks.
    game().Set_Grade(75);
    game().Set_Grade(100);
    // The later box is claimed first: 300 coins for 100 blocks, and then 150 for 50 blocks make
    // 450.
    for (const int coins : {300, 450}) {
        OpenMilestoneBox();
        Press("Claim");
        EXPECT_EQ(game().Cion(), coins);
    }
    EXPECT_FALSE(Shows("Tap the box to open it"));
}

TEST_F(Rewards, TheWheelPaysWhatStandsUnderItsPointer) {
    Preferences::DeleteKey("Collection");
    PlayInTownOf(15);
    OpenPanel(Panel::Wheel);
    const TurntableManager& wheel = Find<TurntableManager>();
    // The pointer stands at the top of the wheel, so the prize under it is the text with the
    // greatest height on the screen once the wheel has stopped.
    const auto topmostPrize = [&] {
        std::vector<Text*> prizes;
        wheel.Trans->CollectInChildren(prizes);
        const auto height = [](const Text* text) { return text->node().position().y; };
        return std::ranges::max(prizes, {}, height)->text();
    };

    for (int spin = 0; spin < 8; ++spin) {
        const int before = game().Cion();
        Press("Spin!");
        // A press during a spin must neither start another one nor ask for a video; the counts
        // below would show either.
        Press("Spin!");
        // The first three spins are free. From the fourth on each asks for one video, so spin 3
        // makes 1 and spin 7 makes 5.
        EXPECT_EQ(host.videosAsked, std::max(0, spin - 2));
        if (spin >= 3) FinishVideo();
        ASSERT_TRUE(RunUntil([&] { return Shows("OK"); }));
        RunSeconds(1.5f);
        // A gift may be something other than coins, so its amount cannot be read from the wheel.
        if (topmostPrize() != "Gift") {
            EXPECT_EQ(std::to_string(game().Cion() - before), topmostPrize());
        }
        Press("OK");
    }
    // A gift may have raised the block limit, and the label has to follow it.
    EXPECT_EQ(BlockLabel(), fmt::format("15/{}", game().ArchitectureLimit()));
}

TEST_F(Rewards, TheShopSellsWhatTheCoinsSufficeFor) {
    // Exactly the price of a colour, of ten more blocks and of the largest shell pack, so every
    // coin is gone after the three purchases.
    Preferences::SetInt("Cion", 500 + 200 + 12000);
    PlayInTownOf(15);
    ShopManager& shop = *ShopManager::Instance();
    EXPECT_FALSE(game().Pickers[4]->activeSelf());
    OpenPanel(Panel::Shop);
    Press(*shop.ColorFrame[1]);
    Answer(Message::Received, "Unlock");
    EXPECT_TRUE(game().Pickers[4]->activeSelf());
    // An owned colour is answered with a message. Were it charged again, the coins would not
    // suffice for the purchases below.
    Press(*shop.ColorFrame[1]);
    Answer(Message::ColorOwned, "OK");

    Press("Supplies");
    Press(shop.Architecture_Btn);
    Answer(Message::BlocksRaised, "OK");
    Press("X12000");
    Press("OK");
    EXPECT_EQ(shop.ShellText->text(), "X5");
    EXPECT_EQ(shop.Cion_Text->text(), "0");
    EXPECT_EQ(BlockLabel(), "15/40");

    // Nothing is left for this one: the limit stays at 10, and the dialog's confirm button opens
    // the wheel.
    Press(shop.Height_Btn);
    Answer(Message::TooFewCoins, "To the wheel");
    EXPECT_TRUE(IsOpen(Panel::Wheel));
    EXPECT_EQ(game().HeightLimit(), 10);
}

TEST_F(Rewards, OnlyWatchedVideosCountTowardsAColour) {
    // Colour 9 costs five videos, so two are still to be watched.
    Preferences::SetInt("AdsCount0", 3);
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    const Node& tile = *ShopManager::Instance()->ColorFrame[9];

    // Without a network the press must end in the message, with no video asked for; the count
    // below includes this press.
    Network::Instance()->scripted = false;
    Press(tile);
    Answer(Message::NoNetwork, "OK");
    Network::Instance()->scripted = true;
    Press(tile);
    // The second press follows at once and must not ask for a second video.
    Press(tile);
    EXPECT_EQ(host.videosAsked, 1);
    // A failed video does not raise the counter, but its reward stays pending, as a host may still
    // report success afterwards.
    FinishVideo("OnFailure");
    EXPECT_EQ(game().Get_Ads(0), 3);

    FinishVideo();
    // The first message has used up the pending reward, so this one finds nothing to pay. The
    // badge shows the videos still needed: 5 - 4 = 1.
    FinishVideo();
    EXPECT_EQ(NodeAt(tile, "Btn/Cion_Cion/Text").Get<Text>().text(), "X1");
    WaitForNextVideo();
    Press(tile);
    // The fifth video brings the colour itself, and its swatch is number 12.
    FinishVideo();
    Answer(Message::Received, "Unlock");
    EXPECT_TRUE(game().Pickers[12]->activeSelf());
}

TEST_F(Rewards, TheGameRunsWithoutHostAndAnalytics) {
    // Neither the video host nor the analytics work here. The plain claim after the failed doubled
    // one must still pay its 250 coins, and the panels must still open.
    host.kind = Host::Broken;
    host.analyticsFails = true;
    OpenSignInDay(1);
    PlayInTownOf(15);
    Press("Claim double");
    Press("Claim");
    DismissDialogs();
    ClosePanel(Panel::SignIn);
    OpenPanel(Panel::Shop);
    EXPECT_EQ(game().Cion(), 250);
}

TEST_F(Rewards, TheAnalyticsKeyIsASettingAndStaysOutOfTheLog) {
    const std::string key = "0123456789abcdef01234567";
    Preferences::SetString(AndroidAdLib::kAppKeySetting, key);
    host.channel = "";
    PlayInTownOf(15);
    EXPECT_EQ(host.analyticsKey, key);
    EXPECT_EQ(host.analyticsChannel, "Not");
    // Looks through all the recorded information lines, so a key that is logged as part of a
    // longer line is found too.
    EXPECT_THAT(log.infos, testing::Each(testing::Not(HasSubstr(key))));
}

TEST_F(Rewards, TheGallerySkipsATownItCannotReadAndOutlastsTheShopsClosing) {
    // A cut-off file in the data folder stands in place of sample 1, so its card must be left out
    // and the others kept.
    ASSERT_TRUE(Files::Write(dataFolder() / "Qmf1.Qmf", "<SaveData><corners>"));
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    const ShopManager& shop = *ShopManager::Instance();
    // The loading text is still shown after the shop has closed, so the cards have to be finished
    // while their panel is away.
    PanelCtrl::Instance()->RemoveSetFrame(Panel::Shop);
    ASSERT_TRUE(shop.JzText->activeSelf());

    EXPECT_THAT(Sample(0).Hint_Text->text(), HasSubstr("X1<"));
    EXPECT_THAT(Sample(2).Hint_Text->text(), HasSubstr("X999<"));
    // Samples 0 to 29 make thirty cards, less the unreadable one. Sample 2 therefore follows
    // sample 0 directly, and sample 29 remains the last.
    ASSERT_EQ(shop.Trans->childCount(), 29);
    EXPECT_EQ(shop.Trans->child(1).name(), "Qmf2.Qmf");
    EXPECT_EQ(shop.Trans->lastChild().name(), "Qmf29.Qmf");
}

TEST_F(Rewards, ClosingOnePanelLeavesTheOtherAlsoAfterALoadFromTheGallery) {
    PlayInTownOf(15);
    Press(Sample(1).Preview_Btn);
    // Going to the preview closes the shop, so the count of open panels is back at zero.
    EXPECT_EQ(game().PanelCount, 0);
    // This panel is not open. Closing it must leave the count at zero, or the two panels opened
    // next would not add up to 2.
    PanelCtrl::Instance()->RemoveSetFrame(Panel::Towns);

    OpenPanel(Panel::Shop);
    Press(ShopManager::Instance()->Turntable_Btn);
    EXPECT_EQ(game().PanelCount, 2);
    // Closes the upper one of two, and the shop beneath has to stay open with it gone.
    ClosePanel(Panel::Wheel);
    EXPECT_TRUE(IsOpen(Panel::Shop));
}

TEST_F(Rewards, TheBuildFrameUndoesRemovesAndPans) {
    PlayInTownOf(15);
    TapOnSquare(1);
    ShowBuildFrame();
    Press("Undo");
    EXPECT_EQ(BlockLabel(), "15/30");
    // The single block was the only step to undo, so the button must refuse further presses.
    EXPECT_FALSE(BtnManager::Instance()->Revoke_Btn->interactable());
    Press("Redo");
    EXPECT_EQ(BlockLabel(), "16/30");

    // The caption names the current mode, so pressing "Add" changes it to "Remove".
    Press("Add");
    EXPECT_TRUE(Shows("Remove"));
    // The same left tap that built before now removes the block that Redo brought back, from 16 to
    // 15.
    TapOnSquare(2);
    EXPECT_EQ(blockCount(), 15);
    // This caption also names the current mode. After the press the drag pans, which is stored as
    // 1.
    Press("Rotate");
    EXPECT_EQ(game().Move(), 1);
    EXPECT_THAT(host.events, Contains("JianZao"));
}

TEST_F(Rewards, FullViewClearsTheScreenAndComesBackWithTheMenu) {
    PlayInTownOf(15);
    ShowBuildFrame();
    const FrameManager& frames = Find<FrameManager>();
    Press("More");
    Press("Full view");
    RunSeconds(0.5f);
    EXPECT_EQ(frames.Palette->alpha(), 0);
    // An invisible group that still took part in hit tests would swallow the taps meant for the
    // town.
    EXPECT_FALSE(frames.Palette->blocksRaycasts());
    EXPECT_FALSE(Shows("Undo"));

    // With the buttons gone, a press on the frame's own node ends the full view.
    Press(&frames);
    RunSeconds(0.5f);
    EXPECT_EQ(frames.Palette->alpha(), 1);
    // The menu comes back alone. The build frame that was open before the full view stays closed.
    EXPECT_FALSE(Shows("Undo"));
    OpenPanel(Panel::Shop);
}

// The economy's tables, each row as the player meets it ------------------------------------------

TEST_F(Rewards, EachShopColourCostsItsCoinsOrItsVideos) {
    // Shop colours 0 to 8 cost coins, and the three after them videos.
    constexpr std::array kCoins = {500, 500, 500, 1000, 1000, 1000, 2000, 2000, 2000};
    constexpr std::array kVideos = {5, 10, 20};
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    const ShopManager& shop = *ShopManager::Instance();
    const HintManager& hints = *HintManager::Instance();
    // The number on the tile is the price in coins or the videos still to watch, so one check
    // serves both kinds.
    const auto badge = [&](int color) {
        return NodeAt(*shop.ColorFrame[color], "Btn/Cion_Cion/Text").Get<Text>().text();
    };
    const auto swatch = [&](int color) { return game().Pickers[color + 3]->activeSelf(); };
    // Swatches 13 and 14, of the last two colours, are shown before those are bought.
    const auto expectForSale = [&](int color) {
        EXPECT_EQ(swatch(color), color >= 10) << color;
        EXPECT_NE(NodeAt(*shop.ColorFrame[color], "Text").Get<Text>().text(), "Unlocked") << color;
    };
    // The dialog shows the colour; once it is pressed the colour is stored as owned, its tile
    // says so and its swatch shows.
    const auto expectGranted = [&](int color) {
        // Read before the answer below closes the dialog, while `hints.go` still points to it.
        EXPECT_EQ(hints.go->Get<HintCtrl>().Icon->color(),
                  ToColor(game().palette->voxelColors.at(color + 3)))
            << color;
        Answer(Message::Received, "Unlock");
        EXPECT_EQ(game().Get_ColorPrefs(color), 1) << color;
        EXPECT_EQ(NodeAt(*shop.ColorFrame[color], "Text").Get<Text>().text(), "Unlocked") << color;
        EXPECT_FALSE(NodeAt(*shop.ColorFrame[color], "Btn/Cion_Cion").activeSelf()) << color;
        EXPECT_TRUE(swatch(color)) << color;
    };

    for (int color = 0; color < std::ssize(kCoins); ++color) {
        EXPECT_EQ(badge(color), fmt::format("X{}", kCoins[color])) << color;
        // One coin short: the colour must stay for sale. The next press, with the exact price, has
        // to leave 0 coins.
        Preferences::SetInt("Cion", kCoins[color] - 1);
        Press(*shop.ColorFrame[color]);
        Answer(Message::TooFewCoins, "Not now");
        expectForSale(color);
        Preferences::SetInt("Cion", kCoins[color]);
        Press(*shop.ColorFrame[color]);
        expectGranted(color);
        EXPECT_EQ(game().Cion(), 0) << color;
    }
    for (int counter = 0; counter < std::ssize(kVideos); ++counter) {
        // The colours for videos follow the nine for coins, so counters 0 to 2 belong to colours 9
        // to 11.
        const int color = std::ssize(kCoins) + counter;
        EXPECT_EQ(badge(color), fmt::format("X{}", kVideos[counter])) << color;
        // Two videos short of the price. The first must not unlock the colour and the second must,
        // for example at 3 + 2 = 5.
        Preferences::SetInt(fmt::format("AdsCount{}", counter), kVideos[counter] - 2);
        for (int video = 0; video < 2; ++video) {
            EXPECT_EQ(game().Get_ColorPrefs(color), 0) << color << " after too few videos";
            expectForSale(color);
            WaitForNextVideo();
            Press(*shop.ColorFrame[color]);
            FinishVideo();
        }
        expectGranted(color);
        // The counter has to stand at the price exactly, so no video was counted twice.
        EXPECT_EQ(game().Get_Ads(counter), kVideos[counter]);
    }
}

TEST_F(Rewards, TheLimitOffersAndShellPacksGiveTheirAmountForTheirPrice) {
    // The values are indices into the array that `holdings` returns, so both must keep the same
    // order.
    enum Holding { kHeight, kBlocks, kShells };
    struct Offer {
        std::string button;  // a pack's button reads its price
        int coins, amount;
        Holding raised;
    };
    const Offer offers[] = {{"height", 100, 5, kHeight}, {"blocks", 200, 10, kBlocks},
                            {"X3000", 3000, 1, kShells}, {"X6000", 6000, 2, kShells},
                            {"X9000", 9000, 3, kShells}, {"X12000", 12000, 5, kShells}};
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    Press("Supplies");
    ShopManager& shop = *ShopManager::Instance();
    const HintManager& hints = *HintManager::Instance();
    // The two limits have buttons of their own, while a shell pack is found by the price that its
    // button reads.
    const auto buy = [&](const Offer& offer) {
        if (offer.raised == kHeight) return Press(shop.Height_Btn);
        if (offer.raised == kBlocks) return Press(shop.Architecture_Btn);
        Press(offer.button);
    };
    const auto holdings = [&] {
        return std::array{game().HeightLimit(), game().ArchitectureLimit(), game().Shell()};
    };
    // The reward dialog's count, or the shell pop-up's.
    const auto shownAmount = [&](const Offer& offer) {
        // The shell pop-up is not the dialog that `hints.go` names, so it is taken as the last
        // child of the manager.
        if (offer.raised == kShells) {
            return NodeAt(hints.node().lastChild(), "HintFrame/Icon/Text").Get<Text>().text();
        }
        return hints.go->Get<HintCtrl>().Icon->node().FindInChildren<Text>()->text();
    };
    for (const Offer& offer : offers) {
        auto expected = holdings();
        // One coin short of the price, so no holding may change and the dialog says why.
        Preferences::SetInt("Cion", offer.coins - 1);
        buy(offer);
        Answer(Message::TooFewCoins, "Not now");
        EXPECT_EQ(holdings(), expected) << offer.button;

        Preferences::SetInt("Cion", offer.coins);
        buy(offer);
        // Raises the expected value of one holding only. The comparison of the whole array then
        // also shows a purchase that changed another one.
        expected[offer.raised] += offer.amount;
        EXPECT_EQ(holdings(), expected) << offer.button;
        EXPECT_EQ(game().Cion(), 0) << offer.button;
        EXPECT_EQ(shownAmount(offer), fmt::format("X{}", offer.amount)) << offer.button;
        Press("OK");
    }

    // No pack costs 4000, so the call must take no coins, give no shells and open no dialog,
    // although the coins would suffice.
    Preferences::SetInt("Cion", 4000);
    shop.Set_Shell(4000);
    RunFrames();
    EXPECT_EQ(game().Cion(), 4000);
    // The four packs bought above gave 1 + 2 + 3 + 5 shells.
    EXPECT_EQ(game().Shell(), 11);
    EXPECT_FALSE(Shows("OK")) << "a price that no pack has";
}

TEST_F(Rewards, TheWheelPaysItsSectorsAndItsFourGifts) {
    PlayInTownOf(15);
    // Enough free spins for the whole test, so that no spin waits for a video.
    game().Turntable_Free = 1000;
    OpenPanel(Panel::Wheel);
    TurntableManager& wheel = Find<TurntableManager>();
    // A spin that is about to end, turned to that angle: it rests there on the next frame.
    const auto stopAt = [&](float angle) {
        Press("Spin!");
        wheel.Trans->SetLocalRotation(EulerRotation({0, 0, angle}));
        wheel.RotateSpeed = 1;
        RunFrames();
    };
    // Coins, height limit, block limit and the owned flags of the three colours a gift may be.
    const auto holdings = [&] {
        return std::array{game().Cion(),
                          game().HeightLimit(),
                          game().ArchitectureLimit(),
                          game().Get_ColorPrefs(0),
                          game().Get_ColorPrefs(1),
                          game().Get_ColorPrefs(2)};
    };
    const auto change = [&](const auto& before) {
        auto after = holdings();
        // Turns the new values into differences, so a case does not depend on what the earlier
        // spins have paid.
        for (size_t i = 0; i < after.size(); ++i) after[i] -= before[i];
        return after;
    };

    // One angle within each sector that pays coins. The angles 10 and 345 lie on either side of
    // zero and both pay 200. The sector at 120 holds the gift and is tested separately.
    const std::pair<float, int> kSectors[] = {{10, 200},  {60, 1000}, {180, 500},
                                              {240, 400}, {300, 300}, {345, 200}};
    for (const auto& [angle, coins] : kSectors) {
        const auto before = holdings();
        stopAt(angle);
        // The zeros matter too: a coin sector must not raise a limit or unlock a colour.
        EXPECT_EQ(change(before), (std::array{coins, 0, 0, 0, 0, 0})) << angle;
        Press("OK");
    }

    using Change = std::array<int, 6>;
    // Seven outcomes of the one gift sector. A colour can come as new once in this test; drawn
    // again, it pays 500 coins, which is the last row.
    const std::pair<Change, const char*> kGifts[] = {
        {{50, 0, 0, 0, 0, 0}, "coins"},
        {{0, 2, 0, 0, 0, 0}, "height"},
        {{0, 0, 10, 0, 0, 0}, "blocks"},
        {{0, 0, 0, 1, 0, 0}, "colour 0"},
        {{0, 0, 0, 0, 1, 0}, "colour 1"},
        {{0, 0, 0, 0, 0, 1}, "colour 2"},
        {{500, 0, 0, 0, 0, 0}, "a colour owned already"},
    };
    std::set<std::string> given;
    // The gift is drawn at random, so the loop spins until all seven outcomes have come up, and
    // gives up after 80.
    for (int spin = 0; spin < 80 && given.size() < std::size(kGifts); ++spin) {
        const auto before = holdings();
        stopAt(120);
        // Looks for a row that equals the whole change, so a gift that pays in two ways at once
        // matches none.
        const auto gift =
            std::ranges::find(kGifts, change(before), &std::pair<Change, const char*>::first);
        // Has to stop the test on failure, because the next line reads through the iterator.
        ASSERT_NE(gift, std::end(kGifts)) << testing::PrintToString(change(before));
        given.insert(gift->second);
        Press("OK");
    }
    EXPECT_EQ(given.size(), std::size(kGifts)) << testing::PrintToString(given);
}

TEST_F(Rewards, EachSignInDayPaysItsRewardsOnceOrDoubled) {
    struct Day {
        int coins, height, blocks;
        bool color;
    };
    constexpr std::array<Day, 7> kWeek{{{250, 0, 0, false},
                                        {400, 0, 0, false},
                                        {0, 5, 20, false},
                                        {1000, 0, 0, false},
                                        {0, 5, 40, false},
                                        {0, 0, 30, true},
                                        {1800, 0, 0, false}}};
    PlayInTownOf(15);
    const auto holdings = [&] {
        return std::array{game().Cion(), game().HeightLimit(), game().ArchitectureLimit(),
                          game().Get_ColorPrefs(3)};
    };
    // Claims the gift of one day and returns what it changed, in the order of `holdings`.
    const auto claim = [&](int day, bool doubled, bool colorOwned) {
        OpenSignInDay(day);
        // Set before the holdings are read, so that this flag does not itself appear as a change.
        Preferences::SetInt("Color3", colorOwned);
        const auto before = holdings();
        OpenPanel(Panel::SignIn);
        if (doubled) {
            // Calls follow one another quickly here, and the video of the day before would
            // otherwise keep this press from asking for one.
            WaitForNextVideo();
            Press("Claim double");
            FinishVideo();
        } else {
            Press("Claim");
        }
        DismissDialogs();
        ClosePanel(Panel::SignIn);
        auto after = holdings();
        for (size_t i = 0; i < after.size(); ++i) after[i] -= before[i];
        return after;
    };

    // The doubled claim comes first, so that a table that it changed would show in the plain one.
    for (int day = 1; day <= std::ssize(kWeek); ++day) {
        const Day& gift = kWeek[day - 1];
        for (const int times : {2, 1}) {
            // The colour comes once even when doubled, and 1000 coins stand for the second. Day 6
            // doubled thus changes the four holdings by 1000, 0, 60 and 1, and claimed plainly by
            // 0, 0, 30 and 1.
            const int colorCoins = gift.color && times == 2 ? 1000 : 0;
            EXPECT_EQ(claim(day, times == 2, false),
                      (std::array{gift.coins * times + colorCoins, gift.height * times,
                                  gift.blocks * times, int(gift.color)}))
                << "day " << day << " times " << times;
        }
    }
    for (const int times : {2, 1}) {
        // An owned colour is paid in coins for both halves: 2000 and 60 blocks when doubled, 1000
        // and 30 otherwise. Its flag does not change.
        EXPECT_EQ(claim(6, times == 2, true), (std::array{1000 * times, 0, 30 * times, 0}))
            << "the colour of day 6 owned, times " << times;
    }
}

TEST_F(Rewards, EachMilestoneBoxPaysItsAmountOnceDoubledOrTripled) {
    PlayInTownOf(15);
    const auto holdings = [&] { return std::array{game().Cion(), game().Shell()}; };
    // What a box of that count pays, and which label its multiplied claim has.
    const auto open = [&](int count, bool multiplied) {
        // Forgets that this milestone was paid, so that the same count can bring its box again.
        Preferences::DeleteKey(fmt::format("GradeReward{}", count));
        const auto before = holdings();
        game().Set_Grade(count);
        OpenMilestoneBox();
        std::string claim = "Claim";
        if (multiplied) {
            WaitForNextVideo();
            // Whether the box offers double or triple is up to the game, so the test presses what
            // it finds and returns the label along with the payment.
            claim = Shows("TripleClaim") ? "TripleClaim" : "DoubleClaim";
            Press(claim);
            FinishVideo();
        } else {
            Press(claim);
        }
        const auto after = holdings();
        return std::tuple{after[0] - before[0], after[1] - before[1], claim};
    };
    using Paid = std::tuple<int, int, std::string>;
    EXPECT_EQ(open(20, false), (Paid{0, 1, "Claim"}));
    EXPECT_EQ(open(20, true), (Paid{0, 2, "DoubleClaim"}));
    // The first box of 50 is claimed plainly and the five others with a video. None of them may
    // offer the triple claim.
    for (int box = 0; box < 6; ++box) {
        EXPECT_EQ(open(50, box > 0),
                  (Paid{box > 0 ? 300 : 150, 0, box > 0 ? "DoubleClaim" : "Claim"}));
    }
    std::set<std::string> offered;
    // Nineteen counts, 100 to 1000, each opened once plainly and once with a video.
    for (int count = 100; count <= 1000; count += 50) {
        EXPECT_EQ(open(count, false), (Paid{300, 0, "Claim"})) << count;
        const auto [coins, shells, claim] = open(count, true);
        // Three or two times the plain 300, to match the label that was pressed.
        EXPECT_EQ(coins, claim == "TripleClaim" ? 900 : 600) << count;
        EXPECT_EQ(shells, 0) << count;
        offered.insert(claim);
    }
    // Both labels must have come up among the nineteen boxes, so both payments above were really
    // tested.
    EXPECT_EQ(offered, (std::set<std::string>{"DoubleClaim", "TripleClaim"}));

    // None of these is 20 or a multiple of 50: one just below a milestone, three in between and
    // one just above.
    for (const int count : {19, 30, 75, 120, 1001}) {
        game().Set_Grade(count);
        RunFrames();
        EXPECT_FALSE(Shows("Tap the box to open it")) << count;
    }
}

TEST_F(Rewards, OnePanelOpeningInTwentyBringsAFullScreenAdvert) {
    PlayInTownOf(15);
    PanelCtrl& panels = *PanelCtrl::Instance();
    // Each opening draws a whole number below 20, and a 5 brings the advert. The source is seeded
    // afresh before every opening, so the test knows the draw beforehand.
    for (uint32_t seed = 0; seed < 4000; ++seed) {
        // Goes through all five panels in turn, so each is opened 800 times.
        const auto panel = static_cast<Panel>(seed % 5);
        Random::Seed(seed);
        const int draw = Random::Range(0, 20);
        // Rewinds the source after the peek above. The opening must make this draw before any
        // other, or the prediction would not hold.
        Random::Seed(seed);
        const int before = host.fullScreenAdverts;
        panels.AddSetFrame(panel);
        // Checked in both directions: a 5 must bring the advert, and any other number must not.
        ASSERT_EQ(host.fullScreenAdverts > before, draw == 5)
            << "seed " << seed << " drew " << draw;
        // Closed again so that the next turn is an opening too.
        panels.RemoveSetFrame(panel);
    }
    // Full-screen adverts are counted apart from the rewarded videos, and opening a panel must ask
    // for none of those.
    EXPECT_EQ(host.videosAsked, 0);
}

TEST_F(Rewards, EachReportedMomentSendsItsEventName) {
    // The price of sample 0, which is unlocked further down.
    Preferences::SetInt("Shell", 1);
    PlayInTownOf(15);
    const FrameManager& frames = Find<FrameManager>();
    struct Moment {
        std::function<void()> before, act;
        std::vector<std::string> events;
    };
    // The rows follow one another in one game, so their order counts. The preview has to end
    // before the sample can be unlocked, the sample has to be unlocked before one can go there,
    // and the full view must be open before it can be left.
    const Moment moments[] = {
        {{}, [&] { OpenPanel(Panel::Shop); }, {"ShopPanel"}},
        {[&] { Sample(1); }, [&] { Press(Sample(1).Preview_Btn); }, {"YuLan"}},
        {[&] {
             Press("Back");
             Sample(0);
         },
         [&] {
             Press(Sample(0).Set_Btn);
             Answer(Message::AskUnlockTown, "Unlock");
         },
         {"JieSuoDangQianChangJing", "JieSuoDangQianChangJingQmf0.Qmf98"}},
        {{},
         [&] {
             // The same button as in the row before. Now that the sample is unlocked, it asks
             // about going there.
             Press(Sample(0).Set_Btn);
             Answer(Message::AskGoToTown, "Set sail");
         },
         {"QianWangDangQianChangJing", "QianWangDangQianChangJingQmf0.Qmf98"}},
        {[&] { Press("More"); }, [&] { Press("Build"); }, {"JianZao"}},
        {[&] { Press("More"); }, [&] { Press("Menu"); }, {"CaiDan"}},
        {[&] { Press("More"); }, [&] { Press("Full view"); }, {"DaKaiQuanPing"}},
        {{}, [&] { Press(&frames); }, {"TuiChuQuanPing"}},
    };
    for (const Moment& moment : moments) {
        // Rows that need no preparation have an empty function, and calling that would throw.
        if (moment.before) moment.before();
        RunSeconds(1);
        // Drops the events of the preparation, so the comparison sees those of the act alone.
        host.events.clear();
        moment.act();
        EXPECT_EQ(host.events, moment.events) << moment.events.front();
    }
}

TEST_F(Rewards, EachBarButtonOpensItsOwnPanelAndNoOther) {
    constexpr std::array kPanels = {Panel::Settings, Panel::Shop, Panel::SignIn, Panel::Towns,
                                    Panel::Wheel};
    PlayInTownOf(15);
    const BtnManager& bar = *BtnManager::Instance();
    const std::pair<const Button*, Panel> rows[] = {{bar.Set_Btn, Panel::Settings},
                                                    {bar.Shop_Btn, Panel::Shop},
                                                    {bar.Sign_In_Btn, Panel::SignIn},
                                                    {bar.File_Btn, Panel::Towns},
                                                    {bar.Turntable_Btn, Panel::Wheel}};
    const Node& container = PanelCtrl::Instance()->node();
    for (const auto& [button, panel] : rows) {
        const int number = static_cast<int>(panel);
        // With no panel open the container is off, which also confirms that the row before has
        // cleaned up.
        ASSERT_FALSE(container.activeSelf()) << number;
        Press(button);
        EXPECT_TRUE(container.activeSelf()) << number;
        for (const Panel other : kPanels) {
            // Looks at all five panels and not just the expected one, so a button that opens two
            // of them fails.
            EXPECT_EQ(IsOpen(other), other == panel) << number << " " << static_cast<int>(other);
        }
        EXPECT_EQ(game().PanelCount, 1) << number;
        // The towns button also opens the saved-town panel at its full size.
        EXPECT_EQ(game().file->menuScaleState.target(), panel == Panel::Towns ? 1 : 1.2f) << number;
        ClosePanel(panel);
        EXPECT_FALSE(container.activeSelf()) << number;
    }
}

// Each switch of the build frame shows the picture and the word of its mode, in either language,
// whether the mode was stored at the start, pressed, or written anew by a language switch.
TEST_F(Rewards, EachSwitchShowsThePictureAndTheWordOfItsMode) {
    // Stored before the game starts, so the first check shows whether the switch reads its mode
    // from the preferences.
    Preferences::SetInt("Move", 1);
    PlayInTownOf(15);
    const BtnManager& bar = *BtnManager::Instance();
    const auto picture = [](const Button* button) {
        return button->node().FindInChildren<Image>()->sprite();
    };
    // Were two of the pictures the same, the checks below could pass with the wrong one. The same
    // goes for the four words.
    ASSERT_EQ((std::set<SpritePtr>{bar.Rot_Spr, bar.Move_Spr, bar.Add_Spr, bar.Des_Spr}.size()),
              4u);
    // Entries 9 to 12 of either list: rotating, panning, adding and removing.
    for (const auto* words : {&bar.LanguageE, &bar.LanguageC}) {
        ASSERT_EQ((std::set<std::string>(words->begin() + 9, words->begin() + 13).size()), 4u);
    }
    // Works out from the two modes which pictures and words are right, and compares all four at
    // once. A press that disturbs the other switch is therefore noticed.
    const auto expectModes = [&](bool english, const std::string& when) {
        const std::vector<std::string>& words = english ? bar.LanguageE : bar.LanguageC;
        const bool pans = game().Move() != 0, removes = game().IsBuild != 0;
        EXPECT_EQ(picture(bar.Move_But), pans ? bar.Move_Spr : bar.Rot_Spr) << when;
        EXPECT_EQ(bar.MoveLanguage->text(), words.at(pans ? 10 : 9)) << when;
        EXPECT_EQ(picture(bar.Add_Btn), removes ? bar.Des_Spr : bar.Add_Spr) << when;
        EXPECT_EQ(bar.Text_Add->text(), words.at(removes ? 12 : 11)) << when;
    };
    FrameManager& frames = Find<FrameManager>();
    const auto showBuildFrame = [&](bool shown) {
        frames.SetActiveFrame(shown);
        RunSeconds(1);
    };
    showBuildFrame(true);

    // From panning and adding, every pairing of the two modes, and back.
    const std::pair<const Button*, std::array<int, 2>> presses[] = {{bar.Move_But, {0, 0}},
                                                                    {bar.Add_Btn, {0, 1}},
                                                                    {bar.Move_But, {1, 1}},
                                                                    {bar.Add_Btn, {1, 0}}};
    for (const bool english : {true, false}) {
        const std::string language = english ? "English" : "Chinese";
        if (!english) {
            // Closes the build frame while the language changes, so the words must also be right
            // on a frame that was hidden at that moment.
            showBuildFrame(false);
            OpenPanel(Panel::Settings);
            Press(Find<SetManager>().Chinese_Btn);
            ClosePanel(Panel::Settings);
            showBuildFrame(true);
        }
        // The four presses end where they began, so the second language starts from the same two
        // modes as the first.
        ASSERT_EQ(game().Move(), 1);
        ASSERT_EQ(game().IsBuild, 0);
        expectModes(english, language + " at first");
        for (const auto& [button, modes] : presses) {
            Press(button);
            ASSERT_EQ(game().Move(), modes[0]);
            ASSERT_EQ(game().IsBuild, modes[1]);
            expectModes(english, fmt::format("{} {} {}", language, modes[0], modes[1]));
        }
    }
}

// What each of the host's messages does with the pending reward, the log and the colours that
// videos pay for. Colour 9 is due: its counter stands at its price.
TEST_F(Rewards, EachMessageOfTheHostHasItsEffect) {
    struct Row {
        std::string message;
        std::vector<std::string> logged;
        bool pays;
    };
    const Row rows[] = {
        {"OnTestCall", {"succes testing"}, false},
        {"OnRewardCall", {}, false},
        {"OnFailure", {"激励回调成功，不可发放奖励，param：flag"}, false},
        {"OnReward", {"激励回调成功，可发放奖励，param：flag"}, true},
    };
    Preferences::SetInt("AdsCount0", 5);
    PlayInTownOf(15);
    AndroidAdLib& adverts = *AndroidAdLib::Instance();
    // The host addresses its messages to a node by name, so the test sends them the same way.
    const std::string receiver = Find<AndroidCustomAPI>().node().name();
    int paid = 0;
    for (const Row& row : rows) {
        // Set anew for each row, because a message that pays uses it up.
        adverts.action = [&paid] { ++paid; };
        log.infos.clear();
        HostBridge::SendMessage(receiver, row.message, "flag");
        Rest();
        EXPECT_EQ(log.infos, row.logged) << row.message;
        // The count runs on over the rows. It can be compared with a single row's flag because the
        // paying message comes last.
        EXPECT_EQ(paid, row.pays) << row.message;
        EXPECT_EQ(adverts.action == nullptr, row.pays) << row.message << " keeps it pending";
        // The due colour is granted by the same message that pays. A row that does not pay must
        // leave it locked even though its counter is full.
        EXPECT_EQ(game().Get_ColorPrefs(9), row.pays) << row.message;
        EXPECT_EQ(Shows(Message::Received), row.pays) << row.message;
        EXPECT_EQ(game().Pickers[12]->activeSelf(), row.pays) << row.message;
    }
}

// A box that was last opened, and offered the triple claim, shows the next milestone closed and
// with the doubled claim: the scales, the words, the icon and what the video pays are its own.
TEST_F(Rewards, AReusedMilestoneBoxStartsClosedAndOffersTheDoubleClaim) {
    struct Row {
        int count;
        bool english;
        std::string amount, doubleClaim;
        bool shells;
        int iconSize, anim, coins, shellsPaid;
    };
    const Row rows[] = {
        {50, true, "X150", "DoubleClaim", false, 100, 1, 300, 0},
        {20, false, "X1", "双倍领取", true, 200, 0, 0, 2},
    };
    PlayInTownOf(15);
    const HintManager& hints = *HintManager::Instance();
    const Node* reused = nullptr;
    int count = 50;
    // Leaves a box open that offered the triple claim; it is claimed plainly.
    const auto openATripleBox = [&] {
        game().Set_Language(1);
        // The triple claim is drawn at random. A milestone pays once, so each attempt goes 50
        // blocks higher, starting at 100; the counts 50 and 20 therefore stay unpaid for the rows
        // below.
        for (bool tripled = false; !tripled;) {
            count += 50;
            // Ends the search when about a hundred boxes have not offered the triple claim.
            ASSERT_LT(count, 5000);
            game().Set_Grade(count);
            RunFrames();
            reused = &hints.node().lastChild();
            tripled = reused->Get<BkManager>().Double_Bool;
            OpenMilestoneBox();
            Press("Claim");
        }
    };
    for (const Row& row : rows) {
        openATripleBox();
        // The reused box last showed English texts, so the Chinese row fails if its captions are
        // not written again.
        game().Set_Language(row.english);
        const int coins = game().Cion(), shells = game().Shell();
        game().Set_Grade(row.count);
        RunFrames();
        BkManager& box = hints.node().lastChild().Get<BkManager>();
        // The test proves nothing unless this is the very box that was opened before.
        ASSERT_EQ(&box.node(), reused) << row.count;
        // A closed box has its contents at scale 0 and its lid picture at scale 1, the reverse of
        // what the earlier opening left.
        EXPECT_EQ(box.HintTrans->localScale(), float3(0)) << row.count;
        EXPECT_EQ(box.BkAmim->node().localScale(), float3(1)) << row.count;
        EXPECT_FALSE(box.Double_Bool) << row.count;
        EXPECT_EQ(box.DoubleText->text(), row.doubleClaim) << row.count;
        EXPECT_EQ(box.CountText->text(), row.amount) << row.count;
        EXPECT_EQ(box.BkAmim->GetInteger("Set_Int"), row.anim) << row.count;
        // The animation of the icon runs for shells and must be off for coins, or it would replace
        // the coin picture.
        EXPECT_EQ(box.HintBkAmim->enabled(), row.shells) << row.count;
        const Image& icon = box.HintBkAmim->node().Get<Image>();
        EXPECT_EQ(icon.sprite(), row.shells ? box.ShellSpr : box.Spr) << row.count;
        EXPECT_EQ(icon.rectTransform().sizeDelta(), float2(row.iconSize)) << row.count;

        Press(box.BkAmim->node());
        RunSeconds(0.4f);
        WaitForNextVideo();
        Press(box.DoubleBtn);
        FinishVideo();
        // Twice what a plain claim pays: 2 x 150 coins for 50 blocks, or two shells for 20. A
        // leftover triple claim would give 450 or 3.
        EXPECT_EQ(game().Cion() - coins, row.coins) << row.count;
        EXPECT_EQ(game().Shell() - shells, row.shellsPaid) << row.count;
    }
}

// Each situation that the game tells in a dialog, with the dialog's kind and the numbers of its
// texts in order: the caption of its first button, the message, and the caption of its confirm
// button where it has one. The texts are those of the message tables, in either language.
TEST_F(Rewards, EachSituationShowsItsDialogWithItsNumberedTexts) {
    using Numbers = std::vector<int>;
    struct Row {
        std::string situation;
        std::function<void()> bringAbout;
        std::string kind;
        Numbers texts;
    };
    PutTown("Town1.zelb", 21);
    // Filled in once a game is running. The functions below hold it by reference, so they follow
    // the manager of the second game as well.
    HintManager* hints = nullptr;
    // Presses the confirm button of the dialog in front, which is the last child of the manager.
    const auto confirm = [&] { Press(hints->node().lastChild().Get<HintCtrl>().Btn_Hint); };
    const auto shop = [] { return ShopManager::Instance(); };
    const auto openTab = [&](ShopManager::Tab tab) {
        OpenPanel(Panel::Shop);
        Press(shop()->Toggles[tab]->node());
    };
    // The gallery card of that sample town, in sight.
    const auto sample = [&](int number) -> ShellManagwe& {
        openTab(ShopManager::kGalleryTab);
        // The cards are loaded over several frames, and the text that says so disappears when they
        // are complete.
        EXPECT_TRUE(RunUntil([&] { return !shop()->JzText->activeSelf(); }));
        const auto& cards = shop()->saveCards;
        const auto card = std::ranges::find(cards, number, &ShellManagwe::TransId);
        // The cards stand two to a row, so the integer division gives the row. Of 30 cards, the
        // one at index 12 is in row 6, at a depth of 6 / 14.5 = 0.41. The scroll position runs the
        // other way, with 1 at the top.
        const float depth = (card - cards.begin()) / 2 / ((cards.size() - 1) / 2.0f);
        shop()->Trans->FindInParents<ScrollView>()->SetVerticalNormalizedPosition(1 - depth);
        RunFrames();
        return **card;
    };
    const auto openCard = [&] {
        OpenPanel(Panel::Towns);
        return CardOf(townName());
    };
    const auto typeName = [&](const std::string& name) {
        Press(openCard()->field);
        Input::Push(TextTyped{name});
        PressKey("return");
        Rest();
    };
    const auto claimDay = [&](int day, bool colorOwned = false) {
        OpenSignInDay(day);
        Preferences::SetInt("Color3", colorOwned);
        OpenPanel(Panel::SignIn);
        Press(Find<SignManager>().Receive_Btn);
    };
    const auto spinTo = [&](float angle) {
        // One free spin for each call, so the wheel starts without a video.
        game().Turntable_Free = 1;
        OpenPanel(Panel::Wheel);
        TurntableManager& wheel = Find<TurntableManager>();
        Press(wheel.Turntab_Btn);
        wheel.Trans->SetLocalRotation(EulerRotation({0, 0, angle}));
        wheel.RotateSpeed = 1;
        RunFrames();
    };
    const auto withCoins = [](int coins) { Preferences::SetInt("Cion", coins); };

    const Row rows[] = {
        {"a tap beyond the block limit",
         [&] {
             // The town of 15 fills this limit, so the next tap is one too many. The key is
             // deleted again to leave the later rows the usual limit.
             Preferences::SetInt("ArchitectureLimit", 15);
             TapOnSquare(1);
             Preferences::DeleteKey("ArchitectureLimit");
         },
         "TurntableHint",
         {19, 7, 18}},
        {"a tap beyond the height limit",
         [&] {
             Preferences::SetInt("HeightLimit", 1);
             TapOnSquare(1);
             Preferences::DeleteKey("HeightLimit");
         },
         "TurntableHint",
         {19, 6, 18}},
        {"no network for a video",
         [&] {
             // Offline for the one query only, because later rows need the network for their
             // videos.
             Network::Instance()->scripted = false;
             GameManager::Get_NetAvailable();
             Network::Instance()->scripted = true;
             RunFrames();
         },
         "HintScene",
         {0, 8}},
        {"the card of the open town", [&] { Press(openCard()); }, "HintScene", {0, 1}},
        {"a town to delete", [&] { Press(openCard()->Btn); }, "TurntableHint", {19, 20, 18}},
        {"the open town to delete",
         [&] {
             // The refusal comes after the question: the first dialog asks whether to delete, and
             // confirming it shows that an open town cannot be.
             Press(openCard()->Btn);
             confirm();
         },
         "HintScene",
         {0, 21}},
        {"a name of other characters", [&] { typeName("a-b"); }, "HintScene", {0, 22}},
        {"a name too long", [&] { typeName("abcde"); }, "HintScene", {0, 23}},
        {"a new town", [&] { game().file->AskNewTown(); }, "TurntableHint", {16, 17, 15}},
        {"a new town saving the old one",
         [&] {
             game().file->AskNewTown();
             confirm();
         },
         "HintScene",
         {0, 5}},
        {"a new town without a free slot",
         [&] {
             Preferences::SetInt("CardSlot", 1);
             ASSERT_TRUE(Add(kSquare, 1));
             Settle();
             game().file->AskNewTown();
             confirm();
             Preferences::DeleteKey("CardSlot");
         },
         "TurntableHint",
         {19, 31, 18}},
        {"a colour earned by videos",
         [&] {
             Preferences::SetInt("AdsCount0", 5);
             // Puts the colour back to not owned while its counter is full, so the next reported
             // video grants it.
             Preferences::DeleteKey("Color9");
             FinishVideo();
         },
         "ColorHint",
         {12, 3}},
        {"a gift claimed already",
         [&] {
             OpenPanel(Panel::SignIn);
             Press(Find<SignManager>().Receive_Btn);
         },
         "HintScene",
         {0, 2}},
        {"every gift claimed", [&] { claimDay(8); }, "HintScene", {0, 24}},
        {"a gift of one reward", [&] { claimDay(1); }, "Hint", {0, 3}},
        {"a gift of two rewards", [&] { claimDay(3); }, "HintSign", {0, 3}},
        {"a gift with a colour", [&] { claimDay(6); }, "ColorHint", {0, 3}},
        {"a gift with a colour owned already", [&] { claimDay(6, true); }, "Hint", {0, 3}},
        {"a colour for too few coins",
         [&] {
             withCoins(0);
             openTab(ShopManager::kColorTab);
             // Locked again because a row of the pass before, in the other language, has bought
             // it.
             Preferences::DeleteKey("Color0");
             Press(*shop()->ColorFrame[0]);
         },
         "TurntableHint",
         {11, 9, 10}},
        {"a colour bought",
         [&] {
             withCoins(500);
             openTab(ShopManager::kColorTab);
             Preferences::DeleteKey("Color0");
             Press(*shop()->ColorFrame[0]);
         },
         "ColorHint",
         {12, 3}},
        {"a colour owned already",
         [&] {
             openTab(ShopManager::kColorTab);
             // Marked as owned just before the press, and cleared after it for the rows that buy
             // the colour.
             Preferences::SetInt("Color0", 1);
             Press(*shop()->ColorFrame[0]);
             Preferences::DeleteKey("Color0");
         },
         "HintScene",
         {0, 14}},
        {"height bought",
         [&] {
             withCoins(100);
             openTab(ShopManager::kCoinTab);
             Press(shop()->Height_Btn);
         },
         "Hint",
         {0, 4}},
        {"blocks bought",
         [&] {
             withCoins(200);
             openTab(ShopManager::kCoinTab);
             Press(shop()->Architecture_Btn);
         },
         "Hint",
         {0, 25}},
        {"a sample town for too few shells",
         [&] {
             Preferences::SetInt("Shell", 0);
             Preferences::DeleteKey("Shell1");
             Press(sample(1).Set_Btn);
         },
         "TurntableHint",
         {11, 26, 27}},
        {"a sample town to unlock",
         [&] {
             // More than enough shells, with the sample locked again, so the dialog offers to
             // unlock it.
             Preferences::SetInt("Shell", 999);
             Preferences::DeleteKey("Shell1");
             Press(sample(1).Set_Btn);
         },
         "TurntableHint",
         {19, 28, 12}},
        {"a sample town to go to",
         [&] {
             Preferences::SetInt("Shell1", 1);
             Press(sample(1).Set_Btn);
         },
         "TurntableHint",
         {19, 29, 30}},
        {"the sample town that is open",
         [&] {
             // The first press and its confirmation go to the sample. The second pair asks for the
             // same one again and is told that it is open.
             Press(sample(1).Set_Btn);
             confirm();
             Press(sample(1).Set_Btn);
             confirm();
         },
         "HintScene",
         {0, 1}},
        {"a sample town to preview after a video",
         [&] { Press(sample(12).Preview_Btn); },
         "ShopHint",
         {19, 32, 18}},
        {"coins from the wheel", [&] { spinTo(10); }, "Hint", {0, 3}},
    };
    for (const bool english : {true, false}) {
        // Clears the balances and limits that the pass before has left, so both languages start
        // alike.
        for (const char* key : {"Cion", "Shell", "HeightLimit", "ArchitectureLimit", "CardSlot"}) {
            Preferences::DeleteKey(key);
        }
        Preferences::SetString("Language", english ? "English" : "Chinese");
        PlayInTownOf(15);
        hints = HintManager::Instance();
        // The expected texts come from the same table as the game's, read separately, so a wrong
        // number is found without copying the wording.
        const std::vector<std::string> messages =
            LoadMessages(english ? "text/messages_en.txt" : "text/messages_zh.txt");
        for (const Row& row : rows) {
            const std::string when =
                fmt::format("{} in {}", row.situation, english ? "English" : "Chinese");
            row.bringAbout();
            // A confirm button that opens the next dialog closes its own after it, and the manager
            // then forgets the dialog it last opened.
            const Node& shown = hints->node().lastChild();
            // The dialog taken back to the pool may still be a child, so the last one must also be
            // visible.
            ASSERT_TRUE(shown.activeSelf()) << when;
            const HintCtrl& dialog = shown.Get<HintCtrl>();
            EXPECT_EQ(shown.name(), row.kind) << when << ": " << dialog.texts.at(1)->text();
            ASSERT_GE(dialog.texts.size(), row.texts.size()) << when;
            // Text i of the dialog must be the message with the row's number i. {19, 7, 18}, for
            // example, gives the first button message 19, the body message 7 and the confirm
            // button message 18.
            for (size_t i = 0; i < row.texts.size(); ++i) {
                EXPECT_EQ(dialog.texts[i]->text(), messages.at(row.texts[i])) << when << " " << i;
            }
            // Rows leave dialogs and panels open, some of them two at once. All are closed here so
            // that the next row finds its own in front.
            for (Node& shown : hints->node().children()) {
                if (shown.activeSelf()) hints->Des_Obj(shown);
            }
            for (const Panel panel :
                 {Panel::Settings, Panel::Shop, Panel::SignIn, Panel::Towns, Panel::Wheel}) {
                if (IsOpen(panel)) PanelCtrl::Instance()->RemoveSetFrame(panel);
            }
            Rest();
        }
        // The wheel's gift is drawn: each of its four dialogs comes up within a few spins.
        const std::set<std::pair<std::string, Numbers>> gifts = {
            {"Hint", {0, 3}}, {"Hint", {0, 4}}, {"Hint", {0, 25}}, {"ColorHint", {0, 3}}};
        std::set<std::pair<std::string, Numbers>> given;
        // Stops once all four dialogs have been seen; the limit of 80 spins keeps a missing one
        // from running for ever.
        for (int spin = 0; spin < 80 && given.size() < gifts.size(); ++spin) {
            spinTo(120);
            Node& shown = hints->node().lastChild();
            const HintCtrl& dialog = shown.Get<HintCtrl>();
            Numbers numbers;
            for (const int i : {0, 1}) {
                // Goes from the text back to its number. A text that is not in the table gives the
                // table's size, which matches no expected gift.
                const auto number = std::ranges::find(messages, dialog.texts[i]->text());
                numbers.push_back(number - messages.begin());
            }
            given.emplace(shown.name(), numbers);
            hints->Des_Obj(shown);
        }
        EXPECT_EQ(given, gifts) << (english ? "English" : "Chinese");
        Quit();
    }
}

// Dialogs and the gallery ------------------------------------------------------------------------

TEST_F(Rewards, ALaterQuestionInAPooledDialogLeavesTheEarliersCancelUndone) {
    PlayInTownOf(15);
    HintManager& hints = *HintManager::Instance();
    // Its Cancel would start a new town without saving this one.
    PressInSideMenu("New town");
    // Remembered so that the later question can be shown to use the same dialog object.
    const Node* question = hints.go;
    Answer(Message::AskSave, "Save");
    Answer(Message::Saved, "OK");
    // Saving has already opened the new town, so this is the name that has to survive the next
    // Cancel.
    const std::string newTown = townName();

    OpenPanel(Panel::Shop);
    Press("Supplies");
    Press(ShopManager::Instance()->Height_Btn);
    // Stops here if the pool handed out another dialog, because the answer below would then say
    // nothing about reuse.
    ASSERT_EQ(hints.go, question) << "the later question is not in the same dialog";
    // Presses Cancel in the reused dialog. If the first question's action were still attached,
    // another town would start, its name would differ and the shop would be gone.
    Answer(Message::TooFewCoins, "Not now");
    EXPECT_EQ(townName(), newTown);
    EXPECT_TRUE(IsOpen(Panel::Shop));
}

TEST_F(Rewards, PreviewingTheSampleTownThatIsOpenLooksAtItWhereItStands) {
    // Marks sample 0 as unlocked, so the button asks about going there at once.
    Preferences::SetInt("Shell0", 1);
    PlayInTownOf(15);
    Press(Sample(0).Set_Btn);
    Answer(Message::AskGoToTown, "Set sail");
    // A block of the player's own on top of the sample. It tells the standing town apart from a
    // fresh copy of the sample.
    ASSERT_TRUE(Add(kSquare, 1));
    Settle();
    EXPECT_EQ(BlockLabel(), "99/128");

    const ShellManagwe& card = Sample(0);
    host.events.clear();
    Press(card.Preview_Btn);
    Answer(Message::AlreadyOpen, "OK");
    EXPECT_TRUE(game().Preview);
    EXPECT_FALSE(IsOpen(Panel::Shop));
    EXPECT_EQ(host.events, std::vector<std::string>{"YuLan"});
    // The extra block is still there, so the preview shows the standing town and has not loaded
    // the sample again.
    EXPECT_EQ(blockCount(), kCheapSample + 1);
    TapOnSquare(2);
    EXPECT_EQ(blockCount(), kCheapSample + 1) << "a preview is only looked at";

    Press("Back");
    EXPECT_FALSE(game().Preview);
    // Coming back must restore neither an older state nor the bare sample: the count and the label
    // are those from before the preview.
    EXPECT_EQ(blockCount(), kCheapSample + 1);
    EXPECT_EQ(BlockLabel(), "99/128");
    // The preview must not blur which blocks came with the sample and which the player added,
    // since only the latter can be removed.
    EXPECT_FALSE(Remove(kCottage, 1)) << "the sample's own blocks stay protected";
    EXPECT_TRUE(Remove(kSquare, 1)) << "the block built on it stays the player's";
}

TEST_F(Rewards, EachSignInRecordHasItsKindAmountIconBackgroundAndColour) {
    struct Record {
        SignType kind;
        int count;
    };
    using enum SignType;
    // One inner list for each day. The 1000 of the colour record is the number of coins paid when
    // the colour itself cannot be given.
    const std::vector<std::vector<Record>> kWeek = {{{Cion, 250}},
                                                    {{Cion, 400}},
                                                    {{Upper, 5}, {Block, 20}},
                                                    {{Cion, 1000}},
                                                    {{Upper, 5}, {Block, 40}},
                                                    {{Color, 1000}, {Block, 30}},
                                                    {{Cion, 1800}}};
    Play();
    // The set shows that the four icons differ. With two alike, or one missing, the comparisons
    // below could pass with a wrong kind.
    const std::set<SpritePtr> icons(game().Prop_Spr.begin(), game().Prop_Spr.end());
    ASSERT_EQ(icons.size(), 4u);
    ASSERT_FALSE(icons.contains(nullptr));
    ASSERT_NE(game().Receive_Spr, game().TewReceive_Spr);
    ASSERT_EQ(game().receiveCtrls.size(), kWeek.size());
    for (size_t day = 0; day < kWeek.size(); ++day) {
        ASSERT_EQ(game().receiveCtrls[day].size(), kWeek[day].size()) << day;
        for (size_t i = 0; i < kWeek[day].size(); ++i) {
            const ReceiveCtrl& record = game().receiveCtrls[day][i];
            const Record& expected = kWeek[day][i];
            const bool isColor = expected.kind == Color;
            EXPECT_EQ(record.signType, expected.kind) << day << " " << i;
            EXPECT_EQ(record.Count, expected.count) << day << " " << i;
            // The kind's own value is the index of its icon, so the order of the enum and that of
            // the pictures belong together.
            EXPECT_EQ(record.IconSpr, game().Prop_Spr[static_cast<int>(expected.kind)])
                << day << " " << i;
            // The background depends on how many rewards the day has: one picture for a single
            // record, the other for both records of a pair.
            EXPECT_EQ(record.Spr,
                      kWeek[day].size() == 1 ? game().Receive_Spr : game().TewReceive_Spr)
                << day << " " << i;
            // Entry 6 of the palette is shop colour 3, after the first three. The other kinds
            // carry a transparent colour.
            EXPECT_EQ(record.color,
                      isColor ? ToColor(game().palette->voxelColors[6]) : kTransparent)
                << day << " " << i;
        }
    }
}

}  // namespace
