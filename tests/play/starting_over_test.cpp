// What a new town, a town opened from the panel and a new start of the game set back.
#include <gmock/gmock.h>

#include "economy/btn_manager.h"
#include "economy/frame_manager.h"
#include "economy/set_manager.h"
#include "economy/shell_managwe.h"
#include "economy/shop_manager.h"
#include "economy/town_card.h"
#include "economy/turntable_manager.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "graph/graph.h"
#include "play/economy_game.h"

using namespace Vellmark;

namespace {

// Two saved towns of 21 and 22 blocks stand ready, so an opened town can be told by its block
// count and Town3 is the first free name. The tests change the state of the run, leave it in
// different ways and look at what is left.
class StartingOver : public EconomyGame {
protected:
    StartingOver() {
        Preferences::SetInt("GradeReward20", 1);
        Preferences::SetInt("Shell0", 1);
        PutTown("Town1.zelb", 21);
        PutTown("Town2.zelb", 22);
        PutSettings("Town1.zelb", 2);
    }

    // In sample-town mode with its allowances, a block built on it, and taps removing.
    void BuildOnSampleAndRemove() {
        // The helper has to stay void, because the ASSERT macros of gtest return from the function
        // they stand in when they fail.
        Press(Sample(0).Set_Btn);
        Answer(Message::AskGoToTown, "Set sail");
        ASSERT_TRUE(Add(kSquare, 1));
        Settle();
        Press("More");
        Press("Build");
        RunSeconds(1);
        // The button is found by the word it shows, so pressing "Add" is what switches from
        // building to removing, which is IsBuild 1.
        Press("Add");
        Press("More");
        Press("Menu");
        RunSeconds(1);
        ASSERT_EQ(game().IsBuild, 1);
        ASSERT_TRUE(game().TemmporaryBool);
        // The allowance is the sample's own size and does not grow with building: after one added
        // block the count is one more than the allowance.
        ASSERT_EQ(game().TemporaryQuantity, kCheapSample);
        ASSERT_GT(game().TemporaryHeight, 0);
        ASSERT_EQ(game().Current_Building_Quantity, kCheapSample + 1);
    }

    std::string switchWord() { return BtnManager::Instance()->Text_Add->text(); }
};

TEST_F(StartingOver, ANewTownSetsBackTheCountsTheAllowancesAndTheRemoving) {
    Play();
    BuildOnSampleAndRemove();
    PressInSideMenu("New town");
    Answer(Message::AskSave, "Don't save");

    EXPECT_EQ(game().IsBuild, 0);
    EXPECT_EQ(switchWord(), "Add");
    EXPECT_FALSE(game().TemmporaryBool);
    EXPECT_EQ(game().TemporaryQuantity, 0);
    EXPECT_EQ(game().TemporaryHeight, 0);
    EXPECT_EQ(game().Current_Building_Quantity, 0);
    // An allowance left over from the sample would show here as limits above 30 and 10, since the
    // sample's own blocks and height are added to them.
    EXPECT_EQ(BlockLabel(), "0/30");
    EXPECT_EQ(HeightLabel(), "0/10");
    EXPECT_EQ(townName(), "Town3.zelb");
}

TEST_F(StartingOver, ATownFromThePanelEndsTheSampleModeAndTheRemoving) {
    Play();
    BuildOnSampleAndRemove();
    // A hint is set by hand, so that the last check can show that opening a town clears it.
    game().Hint = game().Prop_Spr[0];
    OpenPanel(Panel::Towns);
    Press(CardOf("Town2.zelb"));

    EXPECT_EQ(townName(), "Town2.zelb");
    EXPECT_FALSE(IsOpen(Panel::Towns));
    EXPECT_EQ(game().IsBuild, 0);
    EXPECT_EQ(switchWord(), "Add");
    EXPECT_FALSE(game().TemmporaryBool);
    EXPECT_EQ(game().Current_Building_Quantity, 22);
    EXPECT_EQ(BlockLabel(), "22/30");
    EXPECT_FALSE(game().Hint);
}

// A sample town that is gone to, not previewed, brings its own allowances: as many blocks as it
// has and its own height, whatever the town before it had, and whether or not that was a preview.
TEST_F(StartingOver, GoingToASampleTownGivesItTheAllowancesOfItsOwn) {
    // The rows form a chain, each starting in the town the row before went to, so their order
    // matters. The second builds on sample 0 and goes to sample 1; the third previews sample 2 and
    // goes to sample 0.
    struct Row {
        std::string from;
        std::function<void()> before;
        int sample;
    };
    Preferences::SetInt("Shell1", 1);
    Play();
    const auto goTo = [&](int sample) {
        Press(Sample(sample).Set_Btn);
        Answer(Message::AskGoToTown, "Set sail");
        RunSeconds(3);
    };
    const Row rows[] = {
        {"a town of its own", [] {}, 0},
        {"a sample town built on",
         [&] {
             ASSERT_TRUE(Add(kSquare, 1));
             Settle();
         },
         1},
        {"a preview", [&] { Press(Sample(2).Preview_Btn); }, 0},
    };
    for (const Row& row : rows) {
        row.before();
        goTo(row.sample);
        // The expected numbers come from the saved data: the block count by sample, and the height
        // as the largest count of a corner. A town 4 high must show "4/14".
        const int blocks = row.sample == 0 ? kCheapSample : kSampleBlocks + row.sample;
        const Vellmark::SaveData town = TownOf(blocks);
        const int height = std::ranges::max(town.corners, {}, &Vellmark::SaveData::C::count).count;
        EXPECT_EQ(townName(), fmt::format("Qmf{}.Qmf", row.sample)) << row.from;
        EXPECT_FALSE(game().Preview) << row.from;
        EXPECT_TRUE(game().TemmporaryBool) << row.from;
        EXPECT_EQ(game().TemporaryQuantity, blocks) << row.from;
        EXPECT_EQ(game().TemporaryHeight, height) << row.from;
        EXPECT_EQ(BlockLabel(), fmt::format("{}/{}", blocks, 30 + blocks)) << row.from;
        EXPECT_EQ(HeightLabel(), fmt::format("{}/{}", height, 10 + height)) << row.from;
    }
}

// The run's own fields start anew; the stored switches are shown as they were left.
TEST_F(StartingOver, ANewStartForgetsTheRunAndShowsTheStoredSwitches) {
    // The key is deleted before the first start only. That start gives three free spins, and the
    // second, which finds the game as it was left, gives none.
    Preferences::DeleteKey("Collection");
    Play();
    EXPECT_EQ(game().Turntable_Free, 3);
    BuildOnSampleAndRemove();
    Press("More");
    Press("Build");
    RunSeconds(1);
    // This switch is stored, unlike the one for adding and removing: it must read "Pan" after the
    // restart, while the other is back at "Add".
    Press("Rotate");
    Press("More");
    Press("Menu");
    RunSeconds(1);
    OpenPanel(Panel::Settings);
    Press(Find<SetManager>().Open_Btn);
    ClosePanel(Panel::Settings);
    // A preview and an open panel are left behind on purpose, so that the restart has both to
    // forget.
    Press(Sample(1).Preview_Btn);
    OpenPanel(Panel::Wheel);
    ASSERT_TRUE(game().Preview);

    QuitAndPlay();
    EXPECT_EQ(game().Turntable_Free, 0) << "the free spins of the day are not given twice";
    EXPECT_FALSE(game().Preview);
    EXPECT_FALSE(game().TemmporaryBool);
    EXPECT_EQ(game().TemporaryQuantity, 0);
    EXPECT_EQ(game().IsBuild, 0);
    EXPECT_EQ(switchWord(), "Add");
    EXPECT_EQ(game().PanelCount, 0);
    EXPECT_FALSE(PanelCtrl::Instance()->node().activeSelf());
    EXPECT_EQ(BtnManager::Instance()->MoveLanguage->text(), "Pan");
    OpenPanel(Panel::Settings);
    const SetManager& settings = Find<SetManager>();
    EXPECT_FALSE(settings.Open_Btn->node().activeSelf());
    EXPECT_EQ(settings.Sound_Trans->localPosition(), settings.Sound_Trans_Vec->localPosition());
    ClosePanel(Panel::Settings);

    OpenPanel(Panel::Wheel);
    // No free spin is left after the restart, so this one has to ask the host for a video.
    Press("Spin!");
    EXPECT_EQ(host.videosAsked, 1);
    ClosePanel(Panel::Wheel);

    Press("More");
    Press("Full view");
    QuitAndPlay();
    EXPECT_EQ(Find<FrameManager>().Palette->alpha(), 1) << "full view is not kept";
    EXPECT_TRUE(Shows("More"));
}

}  // namespace
