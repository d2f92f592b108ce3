#include <gmock/gmock.h>

#include "economy/android_ad_lib.h"
#include "economy/bk_manager.h"
#include "economy/btn_manager.h"
#include "economy/frame_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/hint_manager.h"
#include "economy/set_manager.h"
#include "economy/shell_managwe.h"
#include "economy/shop_manager.h"
#include "economy/turntable_manager.h"
#include "economy/widget_paths.h"
#include "engine/host/network.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "play/economy_game.h"
#include "support/test_canvas.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Rewards : public EconomyGame {
protected:
    void OpenSignInDay(int day) {
        Preferences::SetInt("Reward", day - 1);
        Preferences::SetInt("RewardCollection", 0);
    }

    void DismissDialogs() {
        for (int i = 0; i < 3 && Shows("OK"); ++i) Press("OK");
    }

    void TapOnSquare(int height, MouseButton button = MouseButton::Left) {
        Click(ScreenPosToAdd(kSquare, height), button);
        Rest();
    }

    void OpenMilestoneBox() {
        Press("Tap the box to open it");
        RunSeconds(0.4f);
    }

    void ShowBuildFrame() {
        Press("More");
        Press("Build");
        RunSeconds(1);
    }

    void WaitForNextVideo() { RunSeconds(5); }
};

TEST_F(Rewards, ANewPlayerIsGreetedInChineseAndMaySwitchAndMute) {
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
    Press(Find<SetManager>().Open_Btn);
    ClosePanel(Panel::Settings);
    EXPECT_TRUE(Shows("Quantity Limit:\n15/30"));
    OpenPanel(Panel::Towns);
    EXPECT_TRUE(Shows("Free slot"));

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
    for (const int english : {0, 1}) {
        game().Set_Language(english);
        for (int number = 0; number < kMessageCount; ++number) {
            hints.Notify(static_cast<Message>(number));
            RunFrames();
            const Text& text = *hints.go->Get<HintCtrl>().texts[1];
            EXPECT_EQ(text.Typeset().shrink, 1) << text.text();
            hints.Des_Obj(*hints.go);
        }
    }
    EXPECT_EQ(hints.node().childCount(), 1);
}

TEST_F(Rewards, AWeekOfSignInsPaysEachDayOnceAndRaisesTheLabels) {
    OpenSignInDay(1);
    PlayInTownOf(15);
    const int coinsAfterDay[] = {250, 650, 650, 1650, 1650, 1650, 3450};
    for (const int coins : coinsAfterDay) {
        OpenPanel(Panel::SignIn);
        Press("Claim");
        DismissDialogs();
        Press("Claim");
        Answer(Message::AlreadyClaimed, "OK");
        EXPECT_EQ(game().Cion(), coins);
        ClosePanel(Panel::SignIn);
        clock().now += std::chrono::days(2);
    }
    EXPECT_EQ(BlockLabel(), "15/120");
    EXPECT_EQ(HeightLabel(), "2/20");
    EXPECT_TRUE(game().Pickers[6]->activeSelf());

    OpenPanel(Panel::SignIn);
    Press("Claim double");
    Answer(Message::SignInOver, "OK");
    EXPECT_EQ(host.videosAsked, 0);
}

TEST_F(Rewards, TheLocalHostsVideoDoublesTheDayOfTheColour) {
    host.kind = Host::Local;
    OpenSignInDay(6);
    PlayInTownOf(15);
    Press("Claim double");
    RunSeconds(1);
    EXPECT_EQ(game().Get_ColorPrefs(3), 1);
    EXPECT_EQ(game().Cion(), 1000);
    EXPECT_EQ(game().ArchitectureLimit(), 90);
    EXPECT_EQ(game().receiveCtrls[5][1].Count, 30);
    EXPECT_TRUE(Shows("Colour"));
}

TEST_F(Rewards, TheLocalHostTakesTheNextPressAsSoonAsItsVideoIsOver) {
    host.kind = Host::Local;
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    for (const float timeScale : {1.0f, 0.25f}) {
        Time::SetTimeScale(timeScale);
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
    FinishVideo();
    EXPECT_EQ(game().Cion(), 250);
    EXPECT_EQ(game().RewardCollection(), 1);
}

TEST_F(Rewards, BuildingMeetsTheMilestoneAndThenBothLimits) {
    Preferences::SetInt("ArchitectureLimit", 21);
    Preferences::SetInt("HeightLimit", 2);
    Preferences::SetInt("Cion", 100);
    PlayInTownOf(19);
    TapOnSquare(1);
    OpenMilestoneBox();
    Press("DoubleClaim");
    FinishVideo();
    EXPECT_EQ(game().Shell(), 2);

    TapOnSquare(2);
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

    TapOnSquare(3, MouseButton::Right);
    EXPECT_EQ(BlockLabel(), "20/21");
    EXPECT_FALSE(Shows("Tap the box to open it"));

    TapOnSquare(2, MouseButton::Right);
    TapOnSquare(2);
    EXPECT_EQ(BlockLabel(), "20/21");
    EXPECT_FALSE(Shows("Tap the box to open it")) << "a milestone pays once";
}

TEST_F(Rewards, ALateVideoNeitherPaysABoxAgainNorTakesTheNextOne) {
    PlayInTownOf(15);
    game().Set_Grade(20);
    OpenMilestoneBox();
    Press("DoubleClaim");
    Press("Claim");
    game().Set_Grade(50);
    FinishVideo();
    EXPECT_EQ(game().Shell(), 1);
    EXPECT_EQ(game().Cion(), 0);

    game().Set_Grade(75);
    game().Set_Grade(100);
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
    const auto topmostPrize = [&] {
        std::vector<Text*> prizes;
        wheel.Trans->CollectInChildren(prizes);
        const auto height = [](const Text* text) { return text->node().position().y; };
        return std::ranges::max(prizes, {}, height)->text();
    };

    for (int spin = 0; spin < 8; ++spin) {
        const int before = game().Cion();
        Press("Spin!");
        Press("Spin!");
        EXPECT_EQ(host.videosAsked, std::max(0, spin - 2));
        if (spin >= 3) FinishVideo();
        ASSERT_TRUE(RunUntil([&] { return Shows("OK"); }));
        RunSeconds(1.5f);
        if (topmostPrize() != "Gift") {
            EXPECT_EQ(std::to_string(game().Cion() - before), topmostPrize());
        }
        Press("OK");
    }
    EXPECT_EQ(BlockLabel(), fmt::format("15/{}", game().ArchitectureLimit()));
}

TEST_F(Rewards, TheShopSellsWhatTheCoinsSufficeFor) {
    Preferences::SetInt("Cion", 500 + 200 + 12000);
    PlayInTownOf(15);
    ShopManager& shop = *ShopManager::Instance();
    EXPECT_FALSE(game().Pickers[4]->activeSelf());
    OpenPanel(Panel::Shop);
    Press(*shop.ColorFrame[1]);
    Answer(Message::Received, "Unlock");
    EXPECT_TRUE(game().Pickers[4]->activeSelf());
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

    Press(shop.Height_Btn);
    Answer(Message::TooFewCoins, "To the wheel");
    EXPECT_TRUE(IsOpen(Panel::Wheel));
    EXPECT_EQ(game().HeightLimit(), 10);
}

TEST_F(Rewards, OnlyWatchedVideosCountTowardsAColour) {
    Preferences::SetInt("AdsCount0", 3);
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    const Node& tile = *ShopManager::Instance()->ColorFrame[9];

    Network::Instance()->scripted = false;
    Press(tile);
    Answer(Message::NoNetwork, "OK");
    Network::Instance()->scripted = true;
    Press(tile);
    Press(tile);
    EXPECT_EQ(host.videosAsked, 1);
    FinishVideo("OnFailure");
    EXPECT_EQ(game().Get_Ads(0), 3);

    FinishVideo();
    FinishVideo();
    EXPECT_EQ(NodeAt(tile, "Btn/Cion_Cion/Text").Get<Text>().text(), "X1");
    WaitForNextVideo();
    Press(tile);
    FinishVideo();
    Answer(Message::Received, "Unlock");
    EXPECT_TRUE(game().Pickers[12]->activeSelf());
}

TEST_F(Rewards, TheGameRunsWithoutHostAndAnalytics) {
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
    EXPECT_THAT(log.infos, testing::Each(testing::Not(HasSubstr(key))));
}

TEST_F(Rewards, TheGallerySkipsATownItCannotReadAndOutlastsTheShopsClosing) {
    ASSERT_TRUE(Files::Write(dataFolder() / "Qmf1.Qmf", "<SaveData><corners>"));
    PlayInTownOf(15);
    OpenPanel(Panel::Shop);
    const ShopManager& shop = *ShopManager::Instance();
    PanelCtrl::Instance()->RemoveSetFrame(Panel::Shop);
    ASSERT_TRUE(shop.JzText->activeSelf());

    EXPECT_THAT(Sample(0).Hint_Text->text(), HasSubstr("X1<"));
    EXPECT_THAT(Sample(2).Hint_Text->text(), HasSubstr("X999<"));
    ASSERT_EQ(shop.Trans->childCount(), 29);
    EXPECT_EQ(shop.Trans->child(1).name(), "Qmf2.Qmf");
    EXPECT_EQ(shop.Trans->lastChild().name(), "Qmf29.Qmf");
}

TEST_F(Rewards, ClosingOnePanelLeavesTheOtherAlsoAfterALoadFromTheGallery) {
    PlayInTownOf(15);
    Press(Sample(1).Preview_Btn);
    EXPECT_EQ(game().PanelCount, 0);
    PanelCtrl::Instance()->RemoveSetFrame(Panel::Towns);

    OpenPanel(Panel::Shop);
    Press(ShopManager::Instance()->Turntable_Btn);
    EXPECT_EQ(game().PanelCount, 2);
    ClosePanel(Panel::Wheel);
    EXPECT_TRUE(IsOpen(Panel::Shop));
}

TEST_F(Rewards, TheBuildFrameUndoesRemovesAndPans) {
    PlayInTownOf(15);
    TapOnSquare(1);
    ShowBuildFrame();
    Press("Undo");
    EXPECT_EQ(BlockLabel(), "15/30");
    EXPECT_FALSE(BtnManager::Instance()->Revoke_Btn->interactable());
    Press("Redo");
    EXPECT_EQ(BlockLabel(), "16/30");

    Press("Add");
    EXPECT_TRUE(Shows("Remove"));
    TapOnSquare(2);
    EXPECT_EQ(blockCount(), 15);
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
    EXPECT_FALSE(frames.Palette->blocksRaycasts());
    EXPECT_FALSE(Shows("Undo"));

    Press(&frames);
    RunSeconds(0.5f);
    EXPECT_EQ(frames.Palette->alpha(), 1);
    EXPECT_FALSE(Shows("Undo"));
    OpenPanel(Panel::Shop);
}

}  // namespace
