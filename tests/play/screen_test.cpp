/*
 * Plays the economy version of the game through pushed mouse, key, wheel and text events and
 * checks what the interface then shows, stores or changes. A test first puts town files or
 * preferences in place, then starts the game, acts on controls found by label, node path or
 * singleton, and reads back animation states, block counts, files and sound. Frames have to run
 * between an action and its check, since most of the states read here move towards a target over
 * time. The table tests go through their rows in one running game, so a row may rely on what the
 * row before it left behind.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "economy/shell_managwe.h"
#include "engine/app/display.h"
#include "engine/audio/audio_source.h"
#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "engine/widgets/scroll_view.h"
#include "graph/graph.h"
#include "graph/voxel.h"
#include "input/focus.h"
#include "input/ground_clicker.h"
#include "layout/scenes.h"
#include "play/economy_game.h"
#include "support/test_canvas.h"
#include "ui/button_audio.h"
#include "ui/dim.h"
#include "ui/game_view_rect.h"
#include "ui/loading_ui.h"
#include "ui/option_buttons.h"
#include "ui/palette_menu.h"
#include "ui/pinning.h"
#include "ui/save_card.h"
#include "ui/save_menu.h"
#include "ui/screenshot_buttons.h"
#include "ui/side_menu.h"
#include "ui/text_save_buttons.h"
#include "world/boot_master.h"
#include "world/layer_master.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;
using namespace Vellmark::Ui;
using testing::ElementsAre;

// Adds the interface's own gestures and lookups to the economy fixture. The static lookups go
// through UiMaster::Instance() and dereference what they find, so they may be used only while a
// game is running.
class ScreenTest : public EconomyGame {
protected:
    static UiMaster& ui() { return *UiMaster::Instance(); }
    static SaveMenu& browser() { return *ui().saveMenu; }
    // Colours count from 0 here while the digit keys count from 1: key "3" gives color() 2.
    int color() { return static_cast<int>(world().groundClicker->currentVoxelType); }

    void OpenSideMenu() {
        Press(ui().sideMenu->tabCanvasGroup);
        Rest();
    }

    // The control's middle is worked out once, before the press, so the pointer doesn't follow a
    // control that moves while it is held. The release comes only after the given seconds, which
    // lets a test stop just short of a hold button's limit or go past it.
    void Hold(Kit::Box control, float seconds) {
        MoveMouse(MiddleOf(control));
        Input::Push(MouseButtonChanged{MouseButton::Left, true});
        RunSeconds(seconds);
        Input::Push(MouseButtonChanged{MouseButton::Left, false});
        Rest();
    }

    // The release is pushed only after the action returns, so what the action does falls within
    // the hold. The frames run at the end let the game take in the release before the caller's
    // next step.
    void Holding(const std::string& key, const std::function<void()>& action) {
        Input::Push(KeyChanged{key, true});
        action();
        Input::Push(KeyChanged{key, false});
        RunFrames();
    }

    // One backspace has to empty the field, so pressing it must select the whole text: typing
    // "300" over "4096" is expected to give 300. Return commits the entry, and with an empty text
    // it is the emptied field that is committed.
    void TypeInto(const InputField& field, const std::string& text) {
        Press(&field);
        PressKey("backspace");
        Input::Push(TextTyped{text});
        PressKey("return");
    }

    // The names come in the order of the child nodes, so a test can check the sorting as well as
    // the contents. A card is named after its town's file.
    static std::vector<std::string> Cards() {
        std::vector<std::string> names;
        for (const Node& card : browser().activeCards->children()) names.push_back(card.name());
        return names;
    }

    // The card must exist, as the result of Find() is dereferenced unchecked. The name has to
    // carry the extension, as in "Town0.zelb".
    static Node& Card(const std::string& name) { return *browser().activeCards->Find(name); }
    static Node& DeleteButton() { return *browser().focusScaleAnim->Find("Second/Delete"); }

    void ExpectTidy(const Node& part);
};

// Every text reads in full, and every control is on the screen, large enough and uncovered.
void ScreenTest::ExpectTidy(const Node& part) {
    std::vector<Text*> texts;
    part.CollectInChildren(texts);
    for (const Text* text : texts) {
        // Collecting also brings in texts of parts that are switched off; these are left out, as
        // nobody sees them.
        if (!text->running()) continue;
        const Typesetting set = text->Typeset();
        // Typesetting may shrink a text to fit its box, but by less than a tenth. The input field
        // of the browser's focused view is the one exception.
        EXPECT_TRUE(set.shrink > 0.9f || text == browser().focusInputField) << text->text();
        // Translation keys look like "Menu/Load", so a text that starts this way is a key that
        // found no translation.
        EXPECT_THAT(text->text(), testing::Not(testing::ContainsRegex("^(Menu|Browser)/")));
        // Looks up each letter of the set text in the fonts, which matters most for the Chinese
        // pass.
        for (const auto& letter : set.letters) {
            EXPECT_TRUE(Fonts::Get().HasLetter(letter.code)) << text->text();
        }
    }
    std::vector<StandardButton*> buttons;
    part.CollectInChildren(buttons);
    for (const StandardButton* button : buttons) {
        if (!button->running()) continue;
        const RectTransform& rect = Kit::Box(*button).rect();
        EXPECT_GE(std::min(rect.size().x, rect.size().y), Theme::kControl) << rect.node().name();
        // Probes two opposite corners, 4 units inside the edge: a button from x 100 to 160 is
        // probed at 104 and 156. The hit must be the button or a node within it, so a corner that
        // is covered or off the screen fails.
        const Rect area = rect.screenRect();
        for (const float2& corner : {area.min() + 4.0f, area.max() - 4.0f}) {
            const Node* hit = ui().node().Get<Canvas>().NodeAt(corner);
            EXPECT_TRUE(hit && hit->IsWithin(rect.node())) << rect.node().name();
        }
    }
}

TEST_F(ScreenTest, TheFirstLoadLightsEveryHouseTwiceAndALaterOneClosesSooner) {
    PutTown("Town0.zelb", 12);
    BootGame();
    LoadingUi& loading = *BootMaster::Instance()->loadingUi;
    // Compares with >= because the states follow one another: a state passed between two frames
    // still ends the wait, and one already reached gives about 0 seconds. The result is game time,
    // taken from Time::time().
    const auto secondsUntil = [&](LoadingUi::State state) {
        const float start = Time::time();
        EXPECT_TRUE(RunUntil([&] { return loading.state() >= state; }));
        return Time::time() - start;
    };
    secondsUntil(LoadingUi::State::Done);
    // The game was started with BootGame() so that the loading screen can be watched, so the
    // fixture's world is set by hand before world() is used.
    world_ = BootMaster::Instance()->worldMaster;
    EXPECT_FALSE(world().focus->cam->enabled());
    EXPECT_GT(Loudness(), 0.05f);
    // Leaves out the two children at each end of the container. A lit tile has two channels at d
    // and one at l, and summing the three makes the check hold whichever channel is the bright
    // one.
    for (int i = 2; i < loading.logoContainer->childCount() - 2; ++i) {
        const float3 tile = loading.logoContainer->child(i).Get<Graphic>().color();
        EXPECT_NEAR(tile.r + tile.g + tile.b, 2 * LoadingUi::d + LoadingUi::l, 0.05f) << i;
    }
    // 14 steps of a sixth of a second, about 2.33 s. The later load further down must take 1.5 s
    // at most.
    EXPECT_NEAR(secondsUntil(LoadingUi::State::ReallyGone), 14.0f / 6, 0.1f);
    RunSeconds(1.5f);
    EXPECT_FALSE(loading.running() || ui().dim->running());
    EXPECT_TRUE(world().focus->cam->enabled());

    game().Set_Sound(1);
    // Loudness() is called for its side effect: it drops what was heard so far, so that the
    // reading at the end covers the second load alone. Set_Sound(1) is the muted setting, hence
    // the 0 expected there.
    Loudness();
    world().New();
    secondsUntil(LoadingUi::State::LoadingDone);
    PressKey("escape");
    EXPECT_FALSE(ui().sideMenu->openState.targetBool()) << "keys rest during a load";
    EXPECT_LE(secondsUntil(LoadingUi::State::ReallyGone), 1.5f);
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(ScreenTest, ColoursAreChosenBySwatchKeyAndEyedropperButNeverAHiddenOne) {
    PlayInTownOf(12);
    Loudness();
    Press(*game().Pickers[2]);
    EXPECT_EQ(color(), 2);
    EXPECT_EQ(Shader::globals().Get<float4>("_SelectedMaterial").x, 2) << "its blocks flash";
    EXPECT_GT(Loudness(), 0.05f);
    // Click() in place of Press() catches the swatch while its dip is still under way; after a
    // rest it would be back at full value.
    Click(MiddleOf(*game().Pickers[2]));
    EXPECT_LT(ui().paletteMenu->selectedPicker->selectedState.current(), 0.7f) << "it dips";

    game().UnlockColor(7);
    // The rows build on each other. Key "5" stands for colour 4, which is hidden, so 1 stays. From
    // 14 "." wraps to 0 and "," goes back to 14, then to 13, past the hidden 12 and 11 to 10, and
    // past 9 to 3 to 2.
    const std::pair<const char*, int> keys[] = {{"2", 1},  {"5", 1},  {"p", 14},
                                                {".", 0},  {",", 14}, {",", 13},
                                                {",", 10}, {",", 2},  {"y", 10}};
    for (const auto& [key, chosen] : keys) {
        PressKey(key);
        EXPECT_EQ(color(), chosen) << key;
    }

    Loudness();
    // The cottage's upper block has colour 0, so the choice moves from 10 to 0. The same click
    // without Alt would act on the town, which is why the block count is checked too.
    Holding("left alt", [&] { Click(ScreenPos(BlockCenter(kCottage, 1))); });
    EXPECT_EQ(ui().paletteMenu->selectedPicker, &game().Pickers[0]->Get<PalettePicker>());
    EXPECT_EQ(Loudness(), 0);
    EXPECT_EQ(blockCount(), 12);
}

TEST_F(ScreenTest, TheEyedropperTakesNoColourThatIsStillForSale) {
    constexpr int kForSale = 5;
    SaveData town = TownOf(12), sample = TownOf(kSampleBlocks + 1);
    for (SaveData* paint : {&town, &sample}) {
        // Makes sure that the corner painted below is the cottage; if TownOf() laid out its
        // corners otherwise, the test would stop here and not paint some other block.
        ASSERT_EQ(paint->corners[1].x, kCottage.x);
        paint->voxels[2].t = kForSale;  // the cottage's upper block
    }
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before Play() reads them.
    std::ofstream(dataFolder() / "Town0.zelb") << TownToXml(town);
    std::ofstream(dataFolder() / "Qmf1.Qmf") << TownToXml(sample);
    PutSettings("Town0.zelb");
    Play();
    const auto pickCottage = [&] {
        Holding("left alt", [&] { Click(ScreenPos(BlockCenter(kCottage, 1))); });
    };
    const PalettePicker& chosen = game().Pickers[2]->Get<PalettePicker>();
    Press(&chosen);

    Press(Sample(1).Preview_Btn);
    ASSERT_TRUE(game().Preview);
    pickCottage();
    EXPECT_EQ(color(), 2);
    EXPECT_EQ(ui().paletteMenu->selectedPicker, &chosen);
    EXPECT_TRUE(chosen.selectedState.targetBool()) << "it stays marked";
    Press("Back");
    // Building shows that the kept choice is the one in use, beyond what the palette marks: the
    // new block must be Blue, the type behind colour 2.
    Click(ScreenPosToAdd(kSquare, 1));
    Rest();
    ASSERT_TRUE(graph().FindVoxel(kSquare, 1));
    EXPECT_EQ(graph().FindVoxel(kSquare, 1)->type, VoxelType::Blue);

    pickCottage();
    EXPECT_EQ(color(), 2) << "nor in the player's own town";
    // UnlockColor() counts from the first colour that is sold, so the free colours are taken off
    // the colour's own number.
    game().UnlockColor(kForSale - GameManager::kFreeColors);
    pickCottage();
    EXPECT_EQ(color(), kForSale) << "once bought, it is taken";
}

TEST_F(ScreenTest, TheSideMenuPushesTheTownAsideAndNoClickGoesThroughTheControls) {
    PlayInTownOf(12);
    const float townX = ScreenPos(BlockCenter(kSquare, 0)).x;
    Loudness();
    game().Set_Sound(1);
    OpenSideMenu();
    EXPECT_EQ(Loudness(), 0);
    // The open menu ends at the right edge, 1280, and the game view keeps the width to its left. A
    // menu starting at x 1000 would leave the view 1000 / 1280 of the screen.
    const Rect menu = ui().sideMenu->sideTransform->screenRect();
    EXPECT_EQ(menu.max().x, 1280);
    EXPECT_FLOAT_EQ(ui().gameViewRect->GetRelativeRect().width, menu.x / 1280);
    EXPECT_LT(ScreenPos(BlockCenter(kSquare, 0)).x, townX - 50);

    world().focus->zoomTarget = 0;
    Rest();
    // A point 5 units inside the menu's left edge, at half height. The drag starts there and ends
    // at x 600, and it must not turn the town, because where a drag begins decides who gets it.
    const float2 behindMenu{menu.x + 5, 360};
    const float zoom = world().focus->zoomTarget, heading = world().focus->rotationY;
    Click(behindMenu);
    Tap(behindMenu);
    Input::Push(WheelTurned{-3});
    Drag(behindMenu, {600, 360});
    Rest();
    EXPECT_EQ(blockCount(), 12);
    EXPECT_EQ(world().focus->zoomTarget, zoom);
    EXPECT_EQ(world().focus->rotationY, heading);

    PressKey("escape");
    Display::Instance()->Resize({720, 1280});
    RunSeconds(1);
    // On a screen 720 wide, a left edge at 720 means the closed menu lies wholly outside. The
    // click that follows then reaches the town and adds the thirteenth block.
    EXPECT_EQ(ui().sideMenu->sideTransform->screenRect().x, 720);
    EXPECT_FALSE(Shows("My towns"));
    Click(ScreenPosToAdd(kSquare, 1));
    EXPECT_EQ(blockCount(), 13);
}

TEST_F(ScreenTest, UndoAndRedoWorkByButtonAndKeyAndShowTheirSteps) {
    PlayInTownOf(12);
    const auto& history = Find<UndoRedoButtons>();
    // Joins the undo and the redo count, a count of none being shown as "-". Two new blocks read
    // "2-", one step back "11", and a second step back "-2".
    const auto steps = [&] { return history.undoSteps->text() + history.redoSteps->text(); };
    ASSERT_TRUE(Add(kSquare, 1) && Add(kSquare, 2));
    EXPECT_EQ(steps(), "2-");
    EXPECT_TRUE(history.redoButton->disabled());

    OpenSideMenu();
    Press(history.undoButton);
    EXPECT_EQ(steps(), "11");
    // Without a modifier "z" is no undo, so the counters must stay as they are.
    PressKey("z");
    EXPECT_EQ(steps(), "11");
    Holding("left ctrl", [&] { PressKey("z"); });
    EXPECT_EQ(steps(), "-2");
    Holding("right ctrl", [&] { PressKey("y"); });
    Press(history.redoButton);
    EXPECT_EQ(blockCount(), 14);
}

TEST_F(ScreenTest, EveryOptionHasItsEffect) {
    PlayInTownOf(12);
    // The first component is the grid and the second the guides: guides alone give (0, 1), and
    // turning the grid on and the guides off gives (1, 0).
    const auto grids = [] { return float2(Shader::globals().Get<float4>("_ShowGrid")); };
    // The camera draws the grid layer only while one of the two is on, so the mask is checked
    // apart from the shader value.
    const auto gridDrawn = [&] {
        return world().focus->cam->cullingMask & LayerMaster::gridMask();
    };
    OpenSideMenu();
    EXPECT_FALSE(gridDrawn());
    Press("Guides");
    Rest();
    EXPECT_EQ(grids(), float2(0, 1));
    EXPECT_TRUE(gridDrawn() && Find<GridButtons>().tick1->running());
    Press("Grid");
    Press("Guides");
    Rest();
    EXPECT_EQ(grids(), float2(1, 0));

    Press("Full screen");
    EXPECT_TRUE(Display::Instance()->fullscreen());

    // The setting is on at the start, so this press turns it off. From then on the palette hides
    // until the pointer is over it.
    Press("Always show palette and menu");
    const auto& tray = ui().paletteMenu->sideTransform->Get<CanvasGroup>();
    EXPECT_LT(tray.alpha(), 0.01f);
    EXPECT_EQ(ui().sideMenu->sideTransform->node().Get<CanvasGroup>().alpha(), 1);
    MoveMouse(MiddleOf(tray));
    Rest();
    EXPECT_GT(tray.alpha(), 0.99f);
    EXPECT_EQ(ui().sideMenu->sideTransform->node().Get<CanvasGroup>().alpha(), 1)
        << "an open menu stays shown when the pointer leaves it";

    Press("Slow motion");
    EXPECT_EQ(Time::timeScale(), 0.25f);
    const Kit::Box quit = *ui().sideMenu->node().FindInChildren<ProgressBarButton>();
    // A hold of 1 must not quit and one of 1.4 must, so the limit lies between them and a short
    // hold does nothing lasting.
    Hold(quit, 1);
    EXPECT_FALSE(Display::Instance()->quitRequested());
    std::vector<AudioSource*> sounds;
    world().uiAudioSourcePool->node().CollectInChildren(sounds);
    // Compares the pooled sources by pitch and takes the lowest, as it isn't known which of them
    // played. At a time scale of 0.25, a sound of ordinary pitch drops below 0.3.
    EXPECT_LT(std::ranges::min(sounds, {}, &AudioSource::pitch)->pitch, 0.3f)
        << "the button's sound slows down with the game";
    Hold(quit, 1.4f);
    EXPECT_TRUE(Display::Instance()->quitRequested());
}

TEST_F(ScreenTest, TheMenuStartsInTheEconomysLanguageUntilItHasItsOwn) {
    PlayInTownOf(12);
    OpenSideMenu();
    Press(*ui().sideMenu->contentTransform->node().Find("Menu/Language/Next"));
    EXPECT_TRUE(Shows("我的小镇"));
    // The menu's language and the economy's are separate: choosing Chinese for the menu leaves the
    // economy in English. The restart shows that the menu's choice was stored.
    EXPECT_EQ(GameManager::Language(), language::English);
    QuitAndPlay();
    OpenSideMenu();
    EXPECT_TRUE(Shows("我的小镇"));
}

TEST_F(ScreenTest, TheTownCodeIsCopiedAndLoadedOnceWithMessages) {
    PlayInTownOf(28);
    PressInSideMenu("Load");
    EXPECT_TRUE(Shows("\"\" is not a town code."));
    Press("Copy");
    EXPECT_TRUE(Shows(world().GetSaveString().substr(0, 20) + "..."));
    EXPECT_EQ(Display::Instance()->clipboard(), "");
    RunSeconds(2);
    EXPECT_FALSE(Shows("\"\" is not a town code."));

    // Makes the open town differ from the copied code. Load then brings back the 28 blocks of the
    // code, while Town0.zelb holds the 27 the town had just before the load.
    ASSERT_TRUE(Remove(kCottage, 1));
    Press("Load");
    EXPECT_EQ(blockCount(), 28);
    EXPECT_EQ(TownFiles(), "Town0.zelb:27");
    // A code loads once; pressing again without a new copy gives a message and no second load.
    Press("Load");
    EXPECT_TRUE(Shows("Copy a town's code first."));
}

TEST_F(ScreenTest, ScreenshotSizesAreCappedAndShapeTheFrame) {
    PlayInTownOf(12);
    const auto& controls = Find<ScreenshotButtons>();
    PressInSideMenu("Frame");
    // 5000 is capped at 4096. "0" and the empty text are no widths, so the 300 of the row before
    // stays, in the frame and in the field.
    const std::pair<const char*, int> widths[] = {
        {"5000", 4096}, {"300", 300}, {"0", 300}, {"", 300}};
    for (const auto& [typed, width] : widths) {
        TypeInto(*controls.widthInput, typed);
        EXPECT_EQ(controls.frame->width, width);
        EXPECT_EQ(controls.widthInput->text(), std::to_string(width));
    }
    TypeInto(*controls.heightInput, "600");
    // The area keeps the 300 to 600 shape scaled by about 0.907: 272 / 300 and 544 / 600 are
    // equal. Its middle is at (504, 360), the middle of the view beside the menu.
    EXPECT_EQ(controls.frame->center->screenRect(), (Rect{368, 88, 272, 544}));
    EXPECT_EQ(controls.frame->left->screenRect(), (Rect{0, 88, 368, 544}));

    Press(controls.widthInput);
    // With the field active, "2" must not choose colour 1, and escape must leave the field without
    // closing the menu.
    PressKey("2");
    PressKey("escape");
    EXPECT_EQ(color(), 0) << "the field has the keyboard";
    EXPECT_TRUE(ui().sideMenu->openState.targetBool());

    // The PNG is taken with the frame on and so has the typed size. The JPG is taken after the
    // frame is switched off and has the size of the whole game view.
    Press("PNG");
    Press("Frame");
    Press("JPG");
    const auto sizeOf = [&](const char* extension) {
        // at(0) and value() throw if there is no such file or it doesn't decode, which fails the
        // test at once. Each folder listing needs just one picture of its kind.
        const auto file = Files::List(dataFolder() / "Screenshots", extension).at(0).path;
        const Picture picture = DecodePicture(AsBytes(*Files::Read(file))).value();
        return int2(picture.width(), picture.height());
    };
    EXPECT_EQ(sizeOf(".png"), int2(300, 600));
    EXPECT_EQ(sizeOf(".jpg"), int2(ui().gameViewRect->rectTransform().size()));
}

TEST_F(ScreenTest, TheBrowserListsEveryTownWithTheOpenOneFirstAndLoadsOnAClick) {
    // Each town has as many blocks as its number says, so a block count tells which one was
    // loaded. Of the 32 files put down, 30 get a card: "Town1.ZELB" and the broken "Town2.zelb"
    // are extra.
    for (int i = 10; i < 40; ++i) PutTown(fmt::format("Town{}.zelb", i), i);
    PutTown("Town1.ZELB", 12);
    std::ofstream(dataFolder() / "Town2.zelb") << "broken";
    PutSettings("Town21.zelb");
    Play();
    PressInSideMenu("My towns");
    ASSERT_EQ(Cards().size(), 30u);
    EXPECT_EQ(Cards().front(), "Town21.zelb");
    const auto& card = Card("Town39.zelb").Get<SaveCard>();
    EXPECT_EQ(card.image->sprite(), card.standIn);
    PressKey("2");
    EXPECT_EQ(color(), 0);

    MoveMouse({640, 360});
    Input::Push(WheelTurned{-30});
    RunSeconds(1);
    MoveMouse(MiddleOf(card));
    Rest();
    // Checks that neither hovering nor pressing scales the card, as it would an ordinary button.
    const auto expectStill = [&card](const char* when) {
        EXPECT_EQ(card.node().localScale().x, 1) << when;
        EXPECT_EQ(card.node().localScale().z, 1) << when;
    };
    expectStill("hovered");
    Loudness();
    Input::Push(MouseButtonChanged{MouseButton::Right, true});
    RunSeconds(0.2f);
    expectStill("pressed");
    Input::Push(MouseButtonChanged{MouseButton::Right, false});
    Rest();
    EXPECT_EQ(Loudness(), 0) << "a card is silent";
    ASSERT_TRUE(browser().focusCardState.targetBool()) << "but its button works";
    browser().CancelFocusClicked();
    Rest();
    Press(&card);
    EXPECT_EQ(blockCount(), 39);
    EXPECT_FALSE(browser().node().activeSelf() || ui().dim->running());

    PressInSideMenu("My towns");
    EXPECT_EQ(browser().node().FindInChildren<ScrollView>()->verticalNormalizedPosition(), 1);
    // The extra block tells the two outcomes apart: loading the file again would give 39 blocks,
    // while merely closing the browser keeps 40.
    ASSERT_TRUE(Add(kSquare, 1));
    Press(Card("Town39.zelb"));
    EXPECT_EQ(blockCount(), 40) << "the open town's card only closes the browser";
}

TEST_F(ScreenTest, TheFocusedViewCopiesDuplicatesAndDeletesOnAHold) {
    PutTown("Town1.zelb", 20);
    PlayInTownOf(12);
    ASSERT_TRUE(Add(kSquare, 1));
    PressInSideMenu("My towns");
    EXPECT_NE(Card("Town0.zelb").Get<SaveCard>().image->sprite(), browser().srcSaveCard->standIn);
    // A left hold of 0.3 s opens the focused view, as a right click does; a plain left click would
    // open the town.
    Hold(Card("Town0.zelb"), 0.3f);
    Press("Copy code");
    EXPECT_EQ(Display::Instance()->clipboard(), world().GetSaveString());
    Press("Duplicate");
    // The copy takes the first unused number, 2, and stands ahead of Town1.
    EXPECT_THAT(Cards(), ElementsAre("Town0.zelb", "Town2.zelb", "Town1.zelb"));

    Press(Card("Town2.zelb"), MouseButton::Right);
    Hold(DeleteButton(), 1);
    EXPECT_EQ(TownFiles(), "Town0.zelb:13 Town1.zelb:20 Town2.zelb:13");
    // Long enough for two deletions, as 1.6 s suffice for one further down, yet only Town2 goes:
    // one hold deletes one town.
    Hold(DeleteButton(), 4);
    EXPECT_EQ(TownFiles(), "Town0.zelb:13 Town1.zelb:20");

    Press(Card("Town0.zelb"), MouseButton::Right);
    Hold(DeleteButton(), 1.6f);
    // Deleting the open town leaves an empty one in its place, which has no card in the browser.
    EXPECT_EQ(blockCount(), 0);
    EXPECT_THAT(Cards(), ElementsAre("Town1.zelb"));
    EXPECT_EQ(ui().dim->alphaState.current(), 1) << "the browser keeps its veil after the load";

    Press(Card("Town1.zelb"), MouseButton::Right);
    Press("Open");
    EXPECT_EQ(blockCount(), 20);
}

// An empty town is filed neither by the browser's opening nor by a load from it: not a new one, and
// not the one that takes the place of a deleted open town.
TEST_F(ScreenTest, TheBrowserFilesNoEmptyTown) {
    PutTown("Town1.zelb", 20);
    PlayInTownOf(12);
    PressInSideMenu("New town");
    Answer(Message::AskSave, "Don't save");
    PressInSideMenu("My towns");
    // The empty new town is open at this point, so a card for it would show up as a third name.
    EXPECT_THAT(Cards(), ElementsAre("Town0.zelb", "Town1.zelb"));
    Press(Card("Town0.zelb"));
    EXPECT_EQ(blockCount(), 12);

    PressInSideMenu("My towns");
    Press(Card("Town0.zelb"), MouseButton::Right);
    Hold(DeleteButton(), 1.6f);
    EXPECT_EQ(blockCount(), 0);
    Press(Card("Town1.zelb"), MouseButton::Right);
    Press("Open");
    EXPECT_EQ(blockCount(), 20);
    EXPECT_EQ(TownFiles(), "Town1.zelb:20");
}

TEST_F(ScreenTest, ClosingTheBrowserLeadsBackToTheMenuAndNeverStallsALoad) {
    PlayInTownOf(12);
    PressInSideMenu("My towns");
    Click({5, 5});
    EXPECT_TRUE(ui().sideMenu->openState.targetBool());
    RunSeconds(1.5f);

    Press("My towns");
    // The load starts while the browser is open, and closing comes right after, with no frame
    // between. The empty town at the end shows that the load still ran through.
    world().New();
    browser().Close();
    Rest();
    EXPECT_EQ(blockCount(), 0);
}

TEST_F(ScreenTest, AllIsInPlaceInBothLanguagesOnEveryShapeOfScreen) {
    // Unlocks the twelve colours on sale before the game starts, so that their swatches are on the
    // screen and get checked too.
    for (int shopColor = 0; shopColor < 12; ++shopColor) {
        Preferences::SetInt(fmt::format("Color{}", shopColor), 1);
    }
    PlayInTownOf(12);
    for (const char* language : {"English", "Chinese (Simplified)"}) {
        for (const int2& size : {int2(1280, 720), int2(720, 1280), int2(2560, 1440)}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", language, size.x, size.y));
            Localization::Instance()->SetCurrentLanguage(language);
            Display::Instance()->Resize(size);
            RunFrames();
            ExpectTidy(ui().sideMenu->node());
            OpenSideMenu();
            ExpectTidy(ui().paletteMenu->node());
            ExpectTidy(ui().sideMenu->node());
            // Labels change with the language, so the button is found by the translation of its
            // key.
            Press(Localization::Instance()->Translate("Menu/Load"));
            Rest();
            ExpectTidy(browser().node());
            Press(Card("Town0.zelb"), MouseButton::Right);
            ExpectTidy(*browser().focusScaleAnim);
            Click({5, 5});
            Rest();
            // The open town's card only closes the browser, which leaves the same town for the
            // next size and language.
            Press(Card("Town0.zelb"));
        }
    }
}

// Each key of the shortcut table, the colour keys with and without each modifier.
TEST_F(ScreenTest, EveryShortcutKeyDoesWhatItsRowSays) {
    for (int shopColor = 0; shopColor < 12; ++shopColor) {
        Preferences::SetInt(fmt::format("Color{}", shopColor), 1);
    }
    PlayInTownOf(12);
    const char* modifiers[] = {"left ctrl", "right ctrl", "left gui", "right gui"};
    // Order matters in the last rows: "1" has just chosen 0, so "," wraps to 14 and "." wraps back
    // to 0, then goes to 1, and "," returns to 0.
    const std::pair<const char*, int> colors[] = {
        {"p", 14}, {"o", 13}, {"i", 12}, {"u", 11}, {"y", 10}, {"0", 9}, {"9", 8},
        {"8", 7},  {"7", 6},  {"6", 5},  {"5", 4},  {"4", 3},  {"3", 2}, {"2", 1},
        {"1", 0},  {",", 14}, {".", 0},  {".", 1},  {",", 0}};
    // The cast gives the list a single element type; a bare nullptr beside const char* would keep
    // it from being deduced.
    for (const char* modifier : {static_cast<const char*>(nullptr), modifiers[0], modifiers[3]}) {
        SCOPED_TRACE(modifier ? modifier : "no modifier");
        // Starts each pass from colour 4, so that even the first row, "p" to 14, has to change
        // something.
        PressKey("5");
        for (const auto& [key, chosen] : colors) {
            if (modifier && std::string_view(key) == "y") continue;  // a modifier makes it redo
            if (modifier) {
                Holding(modifier, [&] { PressKey(key); });
            } else {
                PressKey(key);
            }
            EXPECT_EQ(color(), chosen) << key;
        }
    }

    ASSERT_TRUE(Add(kSquare, 1) && Add(kSquare, 2));
    PressKey("3");
    // The count goes from 14 to 13 and back with each modifier, so each pass leaves the history as
    // it found it. The colour must stay 2, because "y" alone would choose 10.
    for (const char* modifier : modifiers) {
        SCOPED_TRACE(modifier);
        Holding(modifier, [&] { PressKey("z"); });
        EXPECT_EQ(blockCount(), 13);
        Holding(modifier, [&] { PressKey("y"); });
        EXPECT_EQ(blockCount(), 14);
        EXPECT_EQ(color(), 2);
    }
    for (const bool open : {true, false}) {
        PressKey("escape");
        EXPECT_EQ(ui().sideMenu->openState.targetBool(), open);
    }
}

// Each state of the veil from a visible and from a transparent veil: a colour only jumps while
// nothing of the veil shows.
TEST_F(ScreenTest, EachStateOfTheVeilSetsItsSpeedAndTargets) {
    PlayInTownOf(12);
    Dim& dim = *ui().dim;
    // The last two fields are the target and the current value of dimOrDark right after
    // SetState().
    struct Case {
        Dim::State state;
        bool visible;
        float speed, alpha, darkTarget, darkNow;
    };
    const Case cases[] = {
        {Dim::State::Clear, true, 8, 0, 0.7f, 0.3f}, {Dim::State::Clear, false, 8, 0, 0.7f, 0.7f},
        {Dim::State::Dim, true, 16, 1, 0, 0.3f},     {Dim::State::Dim, false, 16, 1, 0, 0},
        {Dim::State::Dark, true, 16, 1, 1, 0.3f},    {Dim::State::Dark, false, 16, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("state {}, visible {}", static_cast<int>(c.state), c.visible));
        // The starting values are none that a state sets, so a value left untouched shows. Dark
        // over a veil at 0.5 keeps 0.3 and moves towards 1; over one at 0 it is at 1 at once.
        // Clear keeps the target 0.7 and, unseen, jumps to it.
        dim.alphaState.speed = 1;
        dim.alphaState.SnapTo(c.visible ? 0.5f : 0);
        dim.dimOrDark.SnapTo(0.3f).SetTarget(0.7f);
        dim.SetState(c.state);
        EXPECT_EQ(dim.alphaState.speed, c.speed);
        EXPECT_EQ(dim.alphaState.target(), c.alpha);
        EXPECT_EQ(dim.dimOrDark.target(), c.darkTarget);
        EXPECT_EQ(dim.dimOrDark.current(), c.darkNow);
    }
    dim.SetState(Dim::State::Clear);
    Rest();
    EXPECT_EQ(blockCount(), 12);
}

// Each state of the browser sets the targets of its row; a focused view leaves the opening alone.
TEST_F(ScreenTest, EachStateOfTheBrowserSetsItsTargets) {
    PlayInTownOf(12);
    struct Case {
        SaveMenu::State state;
        float open, focus, scale;
    };
    // Focus appears twice on purpose, after Open and after Closed: its opening target is 1 the
    // first time and 0 the second, taken over from the row before. Changing the order of the rows
    // would break these values.
    const Case cases[] = {
        {SaveMenu::State::Open, 1, 0, 1},      {SaveMenu::State::Focus, 1, 1, 0.9f},
        {SaveMenu::State::Closed, 0, 0, 1.2f}, {SaveMenu::State::Focus, 0, 1, 0.9f},
        {SaveMenu::State::Open, 1, 0, 1},      {SaveMenu::State::Closed, 0, 0, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        browser().SetState(c.state);
        EXPECT_EQ(browser().openState.target(), c.open);
        EXPECT_EQ(browser().focusCardState.target(), c.focus);
        EXPECT_FLOAT_EQ(browser().menuScaleState.target(), c.scale);
    }
    // The last row is Closed, so once the animation has run out the browser must have switched its
    // node off.
    Rest();
    EXPECT_FALSE(browser().node().activeSelf());
}

// The capture area and the four panels around it cover the frame without a gap.
TEST_F(ScreenTest, TheFrameLaysItsFivePartsAroundTheCaptureArea) {
    PlayInTownOf(12);
    const auto& controls = Find<ScreenshotButtons>();
    PressInSideMenu("Frame");
    TypeInto(*controls.widthInput, "300");
    TypeInto(*controls.heightInput, "600");
    const ScreenshotFrame& frame = *controls.frame;
    const Rect r = Kit::Box(frame).rect().screenRect(), c = frame.center->screenRect();
    ASSERT_EQ(c, (Rect{368, 88, 272, 544}));
    // The bottom and top panels span the full width, while the left and right ones fill only the
    // height of the capture area, so the corners are covered once. With an area from y 88 to 632,
    // the left panel is {0, 88, 368, 544}.
    const std::pair<const RectTransform*, Rect> parts[] = {
        {frame.bottom, Rect::FromMinMax(r.min(), {r.max().x, c.y})},
        {frame.top, Rect::FromMinMax({r.x, c.max().y}, r.max())},
        {frame.left, Rect::FromMinMax({r.x, c.y}, {c.x, c.max().y})},
        {frame.right, Rect::FromMinMax({c.max().x, c.y}, {r.max().x, c.max().y})},
    };
    for (const auto& [part, expected] : parts) {
        SCOPED_TRACE(part->node().name());
        const Rect got = part->screenRect();
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
        EXPECT_NEAR(got.width, expected.width, 1e-3f);
        EXPECT_NEAR(got.height, expected.height, 1e-3f);
    }
}

// A load leaves the step counters at "-" and both history buttons disabled.
TEST_F(ScreenTest, ALoadSetsTheStepCountersBack) {
    PlayInTownOf(12);
    const auto& history = Find<UndoRedoButtons>();
    ASSERT_TRUE(Add(kSquare, 1) && Add(kSquare, 2));
    ASSERT_TRUE(world().maker->Undo());
    // One step each way has both counters and both buttons in use, so the load has something to
    // reset on either side.
    ASSERT_EQ(history.undoSteps->text() + history.redoSteps->text(), "11");
    ASSERT_FALSE(history.undoButton->disabled() || history.redoButton->disabled());

    world().New();
    Rest();
    EXPECT_EQ(history.undoSteps->text(), "-");
    EXPECT_EQ(history.redoSteps->text(), "-");
    EXPECT_TRUE(history.undoButton->disabled());
    EXPECT_TRUE(history.redoButton->disabled());
}

// Each toggle of the table starts at its value, and shows it with the common tick: there while
// above 0, as opaque as the value, and from 0.8 to full size.
TEST_F(ScreenTest, EachToggleStartsAtItsValueAndShowsItWithItsTick) {
    PlayInTownOf(12);
    // Holds the state and the tick by reference, so that SnapTo() below acts on the live controls.
    struct Case {
        const char* name;
        UpdateState& state;
        CanvasGroup& tick;
        float start;
    };
    auto& timescale = Find<TimescaleButton>();
    auto& fullscreen = Find<FullscreenButton>();
    auto& grids = Find<GridButtons>();
    auto& pin = Find<PinUiButton>();
    ASSERT_FALSE(Display::Instance()->fullscreen());
    const Case cases[] = {
        {"slow motion", timescale.state, *timescale.tick, 0},
        {"full screen", fullscreen.state, *fullscreen.tick, 0},
        {"grid", grids.gridState0, *grids.tick0, 0},
        {"pin", pin.state, *pin.tick, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.state.current(), c.start);
        EXPECT_EQ(c.state.target(), c.start);
        // At 0.5 the tick is there, half opaque and scaled to 0.9; at 0 it is switched off, though
        // its scale is still set, to 0.8.
        for (const float value : {0.0f, 0.5f, 1.0f}) {
            c.state.SnapTo(value);
            EXPECT_EQ(c.tick.node().activeSelf(), value > 0) << value;
            EXPECT_FLOAT_EQ(c.tick.alpha(), value) << value;
            const float3 scale = c.tick.node().localScale();
            EXPECT_FLOAT_EQ(scale.x, 0.8f + 0.2f * value) << value;
            EXPECT_FLOAT_EQ(scale.y, 0.8f + 0.2f * value) << value;
        }
        // Puts the toggle back, so the rows after it run with this option at its starting value.
        c.state.SnapTo(c.start);
    }
}

// Each pointer of the tap table, with and without Alt: the right button picks a colour with Alt,
// but never that of a quay, and removes without it; the middle button does nothing.
TEST_F(ScreenTest, EachPointerTapsAsItsRowSays) {
    PlayInTownOf(12);
    const float2 cottage = ScreenPos(BlockCenter(kCottage, 1));
    const float2 square = ScreenPosToAdd(kSquare, 1);
    struct Case {
        const char* name;
        MouseButton button;
        const char* alt;
        float2 at;
        int blocks, color;
    };
    // The rows share one town. The "left" row adds the thirteenth block at the square, and "right"
    // takes that same block away again, so these two must stay in this order.
    const Case cases[] = {
        {"right with Alt", MouseButton::Right, "left alt", cottage, 12, 0},
        {"right with Alt on a quay", MouseButton::Right, "right alt", square, 12, 2},
        {"left with Alt", MouseButton::Left, "right alt", cottage, 12, 0},
        {"left with Alt on a quay", MouseButton::Left, "left alt", square, 12, 2},
        {"middle", MouseButton::Middle, nullptr, cottage, 12, 2},
        {"middle with Alt", MouseButton::Middle, "left alt", cottage, 12, 2},
        {"left", MouseButton::Left, nullptr, square, 13, 2},
        {"right", MouseButton::Right, nullptr, square, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from colour 2, so that a pick from the cottage, whose block has colour
        // 0, can be told from no pick.
        Press(*game().Pickers[2]);
        ASSERT_EQ(color(), 2);
        if (c.alt) {
            Holding(c.alt, [&] { Click(c.at, c.button); });
        } else {
            Click(c.at, c.button);
        }
        Rest();
        EXPECT_EQ(blockCount(), c.blocks);
        EXPECT_EQ(color(), c.color);
    }
}

// A load that begins while the screen closes starts it afresh: open, every tile grey, and its
// first beat a sixth of a second later, on the first tile with the first note of the tune.
TEST_F(ScreenTest, ALoadStartsTheLoadingScreenAfresh) {
    PlayInTownOf(12);
    LoadingUi& loading = *ui().loadingUi;
    world().New();
    // Waits for exactly Gone, the closing phase before ReallyGone, as the new load has to begin
    // within it.
    ASSERT_TRUE(RunUntil([&] { return loading.state() == LoadingUi::State::Gone; }));
    // Neither value is one that the first beat sets, so they show whether a beat has played.
    loading.audioSource->pitch = 0;
    loading.audioSource->stereoPan = 0.5f;

    world().Load(TownOf(12));
    EXPECT_EQ(loading.state(), LoadingUi::State::Loading);
    EXPECT_EQ(loading.openState.target(), 1);
    for (int i = 1; i < loading.logoContainer->childCount() - 1; ++i) {
        EXPECT_EQ(loading.logoContainer->child(i).Get<Graphic>().color(),
                  (Color{LoadingUi::l, LoadingUi::l, LoadingUi::l, 1}))
            << i;
    }
    // The first beat is due after about 0.167 s: at 0.1 s it is still to come, and at 0.25 s it
    // has played, while a second one, due at about 0.333 s, has not.
    RunSeconds(0.1f);
    EXPECT_EQ(loading.audioSource->pitch, 0) << "no beat yet";
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(loading.audioSource->pitch, 0.4f);
    EXPECT_EQ(loading.audioSource->stereoPan, 0);
    Rest();
    EXPECT_EQ(blockCount(), 12);
}

}  // namespace
