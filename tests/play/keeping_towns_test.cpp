// No town is ever lost or written over, whichever way it is left.
#include <gmock/gmock.h>

#include "content/default_town.h"
#include "economy/current_town.h"
#include "economy/file_manager.h"
#include "economy/shell_managwe.h"
#include "economy/shop_manager.h"
#include "economy/town_card.h"
#include "economy/widget_paths.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "graph/graph.h"
#include "play/economy_game.h"
#include "ui/dim.h"
#include "ui/save_menu.h"
#include "ui/text_save_buttons.h"
#include "world/maker.h"

using namespace Vellmark;

namespace {

// Tests put the town files and settings in place before Play(), act mostly through the widgets,
// then compare the open town with the files on disk. The towns differ in size, so a count shows
// which one was written and how often it was built on: Town1 has 21 blocks, and 22 after one
// Build(). Where 22 could also be Town2, the tests check the name or the list of files as well.
class KeepingTowns : public EconomyGame {
protected:
    // Towns 1 to `count`, of 21, 22, ... blocks; the first is open.
    void PlayWithTowns(int count) {
        // With a count of 2 this puts Town1 with 21 blocks and Town2 with 22. The files must be
        // there before Play() starts the game.
        for (int i = 1; i <= count; ++i) PutTown(fmt::format("Town{}.zelb", i), 20 + i);
        PutSettings("Town1.zelb", count);
        Play();
    }

    // Adds one block on top of the column at kSquare, so it can be called repeatedly. The search
    // starts at height 1 and takes for granted that something lies at height 0; on an empty town
    // the tests call Add(kSquare, 0) instead.
    void Build() {
        int height = 1;
        while (graph().FindVoxel(kSquare, height)) ++height;
        ASSERT_TRUE(Add(kSquare, height));
        Settle();
    }

    // The answer decides whether the town being left is written; a test that chooses "Save" still
    // has to answer whatever message follows.
    void StartNewTown(const std::string& answer) {
        PressInSideMenu("New town");
        Answer(Message::AskSave, answer);
    }

    // Marks the first sample as unlocked and refreshes the shop, so that its button asks about the
    // journey and not about unlocking. The last answer is given here only for that first question;
    // a refusal such as AlreadyOpen is left to the caller.
    void GoToCheapSample() {
        Preferences::SetInt("Shell0", 1);
        ShopManager::Refresh();
        Press(Sample(0).Set_Btn);
        Answer(Message::AskGoToTown, "Set sail");
    }

    void TypeName(const std::string& fileName, const std::string& name) {
        Press(CardOf(fileName)->field);
        Input::Push(TextTyped{name});
        PressKey("return");
        Rest();
    }

    // The label tells the two kinds of town apart: an own town counts out of 30, a sample with its
    // allowances out of 128. A town that has kept sample allowances by mistake therefore fails
    // here even if its block count is right.
    void ExpectOwnTown(int blocks) {
        EXPECT_FALSE(game().Preview);
        EXPECT_FALSE(game().TemmporaryBool);
        EXPECT_FALSE(Shows("Back"));
        EXPECT_EQ(blockCount(), blocks);
        EXPECT_EQ(BlockLabel(), fmt::format("{}/30", blocks));
    }

    // Taken from the default town itself, so the expected counts follow when that town is changed.
    const int defaultBlocks = std::ssize(DefaultTown().voxels);

    KeepingTowns() { Preferences::SetInt("GradeReward20", 1); }
};

TEST_F(KeepingTowns, WhatIsBuiltAtTheFirstStartIsThereAtTheSecond) {
    Play();
    Build();
    QuitAndPlay();
    ExpectOwnTown(defaultBlocks + 1);
    EXPECT_EQ(townName(), "Town0.zelb");
}

// Covers both ways of leaving: Town1 is written when another town is opened, 21 + 1 = 22, and
// Town2 at the quit, 22 + 2 = 24.
TEST_F(KeepingTowns, EveryTownIsSavedWhenItIsLeft) {
    PlayWithTowns(2);
    Build();
    OpenFromPanel("Town2.zelb");
    Build();
    Build();
    QuitAndPlay();
    EXPECT_EQ(TownFiles(), "Town1.zelb:22 Town2.zelb:24");
    EXPECT_EQ(townName(), "Town2.zelb");
}

// The four towns fill the slots, so the new town cannot be filed at the quit and the next start
// falls back to Town3. Its count stays 23, because the block built there was given up with "Don't
// save".
TEST_F(KeepingTowns, WithoutAFreeSlotTheNextStartOpensTheLastTownThatHadAFile) {
    PlayWithTowns(4);
    OpenFromPanel("Town3.zelb");
    Build();
    StartNewTown("Don't save");
    // The new town is empty, so its first block goes at height 0, where Build() never looks.
    ASSERT_TRUE(Add(kSquare, 0));
    QuitAndPlay();
    EXPECT_EQ(TownFiles(), "Town1.zelb:21 Town2.zelb:22 Town3.zelb:23 Town4.zelb:24");
    EXPECT_EQ(townName(), "Town3.zelb");
}

// Town1 is saved with 21 + 1 = 22 blocks before the new town replaces it. The new town counts as
// changed from the start, yet leaving it without a block writes no file.
TEST_F(KeepingTowns, OnlyTheNewTownIsMarkedChangedAndAnEmptyOneTakesNoSlot) {
    PlayWithTowns(1);
    Build();
    StartNewTown("Save");
    Answer(Message::Saved, "OK");
    ExpectOwnTown(0);
    EXPECT_TRUE(world().anyChange);
    // A town marked as changed would be written at once, and that would now be told.
    FailTownWrites(true);
    OpenFromPanel("Town1.zelb");
    EXPECT_FALSE(Shows(Message::SaveFailed));
    EXPECT_FALSE(world().anyChange);
    EXPECT_EQ(TownFiles(), "Town1.zelb:22");
}

// Five files but no card for the fifth means that four slots are open. The first video makes it
// five, and the second, offered because a new town finds them full, makes it six.
TEST_F(KeepingTowns, AVideoEarnsASlotInThePanelAndForANewTown) {
    PlayWithTowns(5);
    OpenPanel(Panel::Towns);
    EXPECT_FALSE(CardOf("Town5.zelb"));
    Press("Watch a video\nfor one more slot");
    FinishVideo();
    EXPECT_TRUE(CardOf("Town5.zelb"));
    ClosePanel(Panel::Towns);

    Build();
    RunSeconds(5);
    StartNewTown("Save");
    Answer(Message::SlotsFull, "Yes");
    FinishVideo();
    EXPECT_EQ(game().CardSlot(), 6);
    EXPECT_EQ(BlocksIn("Town1.zelb"), 22);
    ExpectOwnTown(0);
}

TEST_F(KeepingTowns, TownsAreNamedAndDeletedOnTheirCards) {
    PlayWithTowns(2);
    OpenPanel(Panel::Towns);
    // The limit counts characters and not bytes: this name has four characters in eight bytes of
    // UTF-8 and is taken, while "Haven" with five of each is too long. A refused name leaves the
    // earlier one in place, as the restart shows.
    TypeName("Town2.zelb", "海港a1");
    TypeName("Town2.zelb", "Haven");
    Answer(Message::NameTooLong, "OK");
    TypeName("Town2.zelb", "a-b");
    Answer(Message::NameHasBadCharacters, "OK");
    QuitAndPlay();
    OpenPanel(Panel::Towns);
    EXPECT_TRUE(Shows("海港a1"));

    Press(CardOf("Town1.zelb")->Btn);
    Answer(Message::AskDelete, "Yes");
    Answer(Message::CannotDeleteOpenTown, "OK");
    // The counter is unsigned, so lowering it from 0 on a deletion would wrap round to a huge
    // number. Starting from 0 makes such a step visible in the last check.
    CurrentTown::Instance()->settingsData.saveIterator = 0;
    Press(CardOf("Town2.zelb")->Btn);
    Answer(Message::AskDelete, "Yes");
    EXPECT_EQ(TownFiles(), "Town1.zelb:21");
    EXPECT_FALSE(CardOf("Town2.zelb"));
    // The name typed on a card is kept under the town's file name, so it must go with the file, or
    // a later town of that file name would inherit it.
    EXPECT_EQ(Preferences::GetString("Town2.zelb"), "");
    EXPECT_EQ(CurrentTown::Instance()->settingsData.saveIterator, 0u);
}

// A card that the panel makes takes part in no set-up, as no copy of a template does: it keeps
// still and silent when pressed. A right or long press still focuses the panel, and a click opens
// its town; its name field and delete button are tried above.
TEST_F(KeepingTowns, ThePanelsCardsKeepStillAndSilentWhenPressed) {
    PlayWithTowns(2);
    OpenPanel(Panel::Towns);
    const TownCard& card = *CardOf("Town2.zelb");
    const auto expectStill = [&card](const std::string& when) {
        EXPECT_EQ(card.node().localScale(), float3(1)) << when;
    };
    MoveMouse(card.node().Get<RectTransform>().screenRect().center());
    RunSeconds(1);
    expectStill("hovered");
    Loudness();
    // Either button, held for 0.3 seconds, must focus the panel without opening the town. Open()
    // then takes the focus away, so the second round starts from the same state as the first.
    for (const MouseButton button : {MouseButton::Right, MouseButton::Left}) {
        const std::string which = button == MouseButton::Right ? "right" : "left";
        Input::Push(MouseButtonChanged{button, true});
        RunSeconds(0.3f);
        expectStill(which + " button held");
        Input::Push(MouseButtonChanged{button, false});
        Rest();
        EXPECT_EQ(Loudness(), 0) << which;
        EXPECT_TRUE(game().file->focusCardState.targetBool()) << which;
        EXPECT_EQ(townName(), "Town1.zelb");
        game().file->Open();
    }
    MoveMouse(card.Btn->node().Get<RectTransform>().screenRect().center());
    Input::Push(MouseButtonChanged{MouseButton::Left, true});
    RunFrames();
    EXPECT_GT(Loudness(), 0) << "the delete button sounds as any other";
    // The pointer leaves the delete button before the release, so the press does not become a
    // click that asks about deleting the town.
    MoveMouse({0, 0});
    Input::Push(MouseButtonChanged{MouseButton::Left, false});
    Press(&card);
    EXPECT_EQ(townName(), "Town2.zelb");
    EXPECT_FALSE(IsOpen(Panel::Towns));
}

// Each switch must save the town being left, whichever list it is made from: Town2 goes from 22 to
// 23, Town3 from 23 to 24, and Town1 is opened last and stays at 21.
TEST_F(KeepingTowns, ThePanelAndTheBrowserFollowEachOther) {
    PlayWithTowns(3);
    OpenFromBrowser("Town2.zelb");
    ExpectOwnTown(22);
    Build();
    OpenFromPanel("Town3.zelb");
    Build();
    OpenFromBrowser("Town1.zelb");
    EXPECT_EQ(TownFiles(), "Town1.zelb:21 Town2.zelb:23 Town3.zelb:24");
}

// The new town has a name before it has a file, so looking at the files alone would not show that
// the name is taken.
TEST_F(KeepingTowns, ADuplicateNeverTakesTheNamePromisedToANewTown) {
    PlayWithTowns(1);
    StartNewTown("Don't save");
    const std::string promised = townName();
    CurrentTown& town = *CurrentTown::Instance();
    town.settingsData.saveIterator = 1;
    EXPECT_NE(town.GetUniqueSaveName(), promised);

    // Now a file turns up under the promised name. The quit must leave its 40 blocks alone,
    // although the open town was to have that name.
    PutTown(promised, 40);
    ASSERT_TRUE(Add(kSquare, 0));
    Quit();
    EXPECT_EQ(BlocksIn(promised), 40);
}

TEST_F(KeepingTowns, ALoadedCodeIsANewTownAndABadOneChangesNothing) {
    PlayWithTowns(2);
    PressInSideMenu("Load");
    EXPECT_EQ(townName(), "Town1.zelb");
    log.errors.clear();

    // The code holds Town1 with 21 blocks and is loaded while Town2 is open. It becomes a town of
    // its own, is built up to 22 and filed as Town3, and Town2 keeps its 22.
    PressInSideMenu("Copy");
    OpenFromPanel("Town2.zelb");
    PressInSideMenu("Load");
    ExpectOwnTown(21);
    Build();
    Quit();
    EXPECT_EQ(TownFiles(), "Town1.zelb:21 Town2.zelb:22 Town3.zelb:22");
}

TEST_F(KeepingTowns, APreviewSavesAfterItsVideoAndReturnsTheTownAsItWas) {
    PlayWithTowns(1);
    Press(Sample(12).Preview_Btn);
    Answer(Message::AskPreviewVideo, "Yes");
    // Built while the video still runs, so this block must be in the file by the time the preview
    // replaces the town: 21 + 1 = 22.
    Build();
    game().IsBuild = 1;
    FinishVideo();
    EXPECT_EQ(blockCount(), kSampleBlocks + 12);
    EXPECT_EQ(TownFiles(), "Town1.zelb:22");
    EXPECT_FALSE(Remove(kCottage, 1));

    // Goes from one preview straight to another. "Back" must still return to the player's town and
    // not to the first preview, and the change marked here must not stick to that town.
    Press(Sample(2).Preview_Btn);
    world().SetDirty();
    Press("Back");
    ExpectOwnTown(22);
    EXPECT_EQ(townName(), "Town1.zelb");
    EXPECT_EQ(game().IsBuild, 1);
    EXPECT_FALSE(world().anyChange);
    EXPECT_TRUE(Remove(kCottage, 1));
    EXPECT_EQ(TownFiles(), "Town1.zelb:22");
}

TEST_F(KeepingTowns, AnUnsavedSampleTownComesBackFromAPreviewWithItsAllowances) {
    Preferences::SetInt("Shell", 1);
    PlayWithTowns(4);
    Press(Sample(0).Set_Btn);
    Answer(Message::AskUnlockTown, "Unlock");
    EXPECT_EQ(game().Shell(), 0);
    Press("Go");
    Answer(Message::AskGoToTown, "Set sail");
    EXPECT_THAT(host.events, testing::Contains("QianWangDangQianChangJingQmf0.Qmf98"));
    Build();
    // After undo and redo the block must still count as the player's own: at the end it can be
    // removed, while the sample's cottage cannot.
    world().maker->Undo();
    world().maker->Redo();

    Press(Sample(1).Preview_Btn);
    Press("Back");
    EXPECT_EQ(BlockLabel(), "99/128");
    EXPECT_TRUE(world().anyChange);
    EXPECT_FALSE(Remove(kCottage, 1));
    EXPECT_TRUE(Remove(kSquare, 1));
}

// The sample's 98 blocks and the one added go to a new file, Town2, and the sample's own file
// keeps its 98.
TEST_F(KeepingTowns, ASampleTownThatWasBuiltOnBecomesATownOfItsOwn) {
    PlayWithTowns(1);
    GoToCheapSample();
    Build();
    QuitAndPlay();
    EXPECT_EQ(blockCount(), kCheapSample + 1);
    EXPECT_EQ(TownFiles(), "Town1.zelb:21 Town2.zelb:99");
    EXPECT_EQ(BlocksIn("Qmf0.Qmf"), kCheapSample);
}

TEST_F(KeepingTowns, GoingToTheTownThatIsOpenKeepsItsBlocksAndItsCount) {
    PlayWithTowns(1);
    Build();
    OpenFromPanel("Town1.zelb");
    Answer(Message::AlreadyOpen, "OK");
    ExpectOwnTown(22);

    // Going to a sample from its own preview ends the preview but loads nothing anew. The first
    // round finds 98 blocks and adds one; the second must find 99, or the town was loaded again.
    Press(Sample(0).Preview_Btn);
    for (const char* label : {"98/128", "99/128"}) {
        GoToCheapSample();
        Answer(Message::AlreadyOpen, "OK");
        EXPECT_FALSE(game().Preview);
        EXPECT_EQ(BlockLabel(), label);
        Build();
    }
}

TEST_F(KeepingTowns, NoWayOutOfAPreviewWritesThePreviewedTown) {
    PlayWithTowns(2);
    // Marks the previewed town as changed, so that a way out which saves whatever is changed would
    // show up in the files.
    const auto preview = [this] {
        Press(Sample(1).Preview_Btn);
        ASSERT_TRUE(game().Preview);
        world().SetDirty();
    };
    preview();
    OpenFromBrowser("Town2.zelb");
    ExpectOwnTown(22);
    preview();
    OpenFromPanel("Town1.zelb");
    ExpectOwnTown(21);
    preview();
    PressInSideMenu("Load");
    ExpectOwnTown(21);
    EXPECT_EQ(townName(), "");
    preview();
    GoToCheapSample();
    EXPECT_FALSE(game().Preview);
    preview();
    QuitAndPlay();
    EXPECT_EQ(TownFiles(), "Town1.zelb:21 Town2.zelb:22");
    EXPECT_EQ(townName(), "Town1.zelb");
}

TEST_F(KeepingTowns, AFailedWriteIsToldAndNothingReplacesTheTown) {
    PlayWithTowns(2);
    // Copied before the failures begin, so that "Load" has a good code and is held back by the
    // failed write alone.
    PressInSideMenu("Copy");
    Build();
    FailTownWrites(true);
    const std::function<void()> waysOut[] = {
        [this] { OpenFromPanel("Town2.zelb"); },
        [this] { StartNewTown("Save"); },
        [this] { PressInSideMenu("Load"); },
        [this] { Press(Sample(1).Preview_Btn); },
        [this] { GoToCheapSample(); },
        [this] {
            ClosePanel(Panel::Shop);
            PressInSideMenu("My towns");
        },
        [this] { OpenFromBrowser("Town2.zelb"); },
    };
    // The ways run one after another on the same unsaved town. Each must leave it open, changed
    // and at 22 blocks, or the next would start from something else; the quit at the end then
    // writes those 22.
    for (const auto& leave : waysOut) {
        leave();
        Answer(Message::SaveFailed, "OK");
        ExpectOwnTown(22);
        ASSERT_TRUE(world().anyChange);
        ASSERT_EQ(townName(), "Town1.zelb");
    }
    log.errors.clear();
    FailTownWrites(false);
    Quit();
    EXPECT_EQ(TownFiles(), "Town1.zelb:22 Town2.zelb:22");
}

// Nothing settles between Open() and Quit(), so the load is still under way. Even a world marked
// as changed must not be written then, as it could put a half-filled town over a file.
TEST_F(KeepingTowns, QuittingInTheMiddleOfALoadWritesNothing) {
    PlayWithTowns(2);
    ASSERT_TRUE(
        CurrentTown::Instance()->Open(dataFolder() / "Town2.zelb", CurrentTown::Unfiled::Skip));
    world().SetDirty();
    Quit();
    EXPECT_EQ(TownFiles(), "Town1.zelb:21 Town2.zelb:22");
}

// One file is XML that breaks off, the other is complete but has a negative count. With a single
// slot, the default town can still be filed, as Town2: the broken files take up no slot, but their
// names stay taken.
TEST_F(KeepingTowns, BrokenFilesGetNoCardTakeNoSlotAndAreLeftAlone) {
    SaveData refused = TownOf(20);
    refused.corners[0].count = -1;
    const std::map<std::string, std::string> broken = {{"Town0.zelb", "<SaveData><cam>"},
                                                       {"Town1.zelb", TownToXml(refused)}};
    for (const auto& [name, bytes] : broken) ASSERT_TRUE(Files::Write(dataFolder() / name, bytes));
    Preferences::SetInt("CardSlot", 1);
    PutSettings("Town0.zelb");
    Play();
    ExpectOwnTown(defaultBlocks);
    OpenPanel(Panel::Towns);
    EXPECT_FALSE(CardOf("Town0.zelb") || CardOf("Town1.zelb"));

    QuitAndPlay();
    EXPECT_EQ(townName(), "Town2.zelb");
    for (const auto& [name, bytes] : broken) EXPECT_EQ(Files::Read(dataFolder() / name), bytes);
    log.errors.clear();
}

// Here the good Town1 fills the single slot, so the default town is never filed. The second start
// must show it again without the panel, and not go back to the broken Town0.
TEST_F(KeepingTowns, ABrokenFirstTownIsNotTheOneToOpenWhenNoSlotIsFree) {
    const std::string broken = "<SaveData><cam>";
    ASSERT_TRUE(Files::Write(dataFolder() / "Town0.zelb", broken));
    PutTown("Town1.zelb", 21);
    Preferences::SetInt("CardSlot", 1);
    PutSettings("Town0.zelb");
    Play();
    ASSERT_TRUE(IsOpen(Panel::Towns));
    ClosePanel(Panel::Towns);
    ExpectOwnTown(defaultBlocks);

    QuitAndPlay();
    EXPECT_FALSE(IsOpen(Panel::Towns));
    ExpectOwnTown(defaultBlocks);
    EXPECT_EQ(Files::Read(dataFolder() / "Town0.zelb"), broken);
    EXPECT_EQ(TownFiles(), "Town1.zelb:21");
    log.errors.clear();
}

TEST_F(KeepingTowns, ARightClickOnACardOpensNothingAndEndsTheSampleAllowances) {
    PlayWithTowns(1);
    GoToCheapSample();
    OpenPanel(Panel::Towns);
    Press(CardOf("Town1.zelb")->node(), MouseButton::Right);
    EXPECT_EQ(townName(), "Qmf0.Qmf");
    EXPECT_FALSE(game().TemmporaryBool);
    EXPECT_EQ(BlockLabel(), fmt::format("{}/30", kCheapSample));
}

// The panel is opened before the file is spoilt, because a file that is already broken gets no
// card to press.
TEST_F(KeepingTowns, ACardWhoseFileBrokeChangesNothing) {
    PlayWithTowns(1);
    GoToCheapSample();
    OpenPanel(Panel::Towns);
    ASSERT_TRUE(Files::Write(dataFolder() / "Town1.zelb", "spoilt"));
    Press(CardOf("Town1.zelb"));
    EXPECT_EQ(townName(), "Qmf0.Qmf");
    EXPECT_EQ(BlockLabel(), "98/128");
}

// Each state of the panel sets its focus and its scale; once they settle, the body is drawn at that
// scale across and, while focused, flattened to 0.6 in depth. Every state follows every other one.
TEST_F(KeepingTowns, EachStateOfThePanelSetsItsFocusAndItsScale) {
    using State = FileManager::State;
    struct Row {
        State state;
        float focus, scale, depth;
    };
    constexpr Row kClosed{State::Closed, 0, 1.2f, 1}, kOpen{State::Open, 0, 1, 1},
        kFocus{State::Focus, 1, 0.9f, 0.6f};
    // Together with the closed panel at the start, this order makes all six changes between two
    // different states.
    const Row rows[] = {kOpen, kFocus, kClosed, kFocus, kOpen, kClosed};
    PlayWithTowns(1);
    FileManager& panel = *game().file;
    const auto name = [](State state) { return static_cast<int>(state); };
    for (const Row& row : rows) {
        panel.SetState(row.state);
        // The targets change at once with the state; what is drawn gets there only after the
        // animation, hence the wait before the second set of checks.
        EXPECT_EQ(panel.focusCardState.target(), row.focus) << name(row.state);
        EXPECT_EQ(panel.menuScaleState.target(), row.scale) << name(row.state);
        RunSeconds(2);
        const float3 drawn = panel.scaleAnim->localScale();
        EXPECT_NEAR(drawn.x, row.scale, 1e-4f) << name(row.state);
        EXPECT_NEAR(drawn.y, row.scale, 1e-4f) << name(row.state);
        EXPECT_NEAR(drawn.z, row.depth, 1e-4f) << name(row.state);
    }
}

TEST_F(KeepingTowns, TheDarkScreenOfAMissingTownAlwaysHasAWayOn) {
    PutTown("Town1.zelb", 21);
    for (const bool picksATown : {true, false}) {
        // Put again in each round, since the round before ended with another town open and a quit.
        PutSettings("Town7.zelb");
        Play();
        ASSERT_TRUE(IsOpen(Panel::Towns));
        picksATown ? OpenFromPanel("Town1.zelb") : ClosePanel(Panel::Towns);
        ExpectOwnTown(picksATown ? 21 : defaultBlocks);
        EXPECT_EQ(Ui::UiMaster::Instance()->dim->alphaState.target(), 0);
        Quit();
    }
}

// The file exists and is sound, but the last save must be a plain name in the data folder. The
// default town opens instead and is filed as Town0, and the file in the subfolder keeps its 25
// blocks.
TEST_F(KeepingTowns, ALastSaveThatIsAPathCountsAsMissing) {
    ASSERT_TRUE(Files::CreateFolder(dataFolder() / "elsewhere"));
    PutTown("elsewhere/Town5.zelb", 25);
    PutTown("Town1.zelb", 21);
    PutSettings("elsewhere/Town5.zelb");
    Play();
    ExpectOwnTown(defaultBlocks);
    Quit();
    EXPECT_EQ(BlocksIn("elsewhere/Town5.zelb"), 25);
    EXPECT_EQ(TownFiles(), fmt::format("Town0.zelb:{} Town1.zelb:21", defaultBlocks));
}

}  // namespace
