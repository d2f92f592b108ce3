/*
 * Drives the tool strip with pointer input and checks the chosen tool and colour, the history
 * buttons and the look of a single button. The fixture loads the strip as a scene of its own, tied
 * to the world that TestWorld supplies, so a press can be compared with the block count. Looks
 * ease over time, so the tests run frames or seconds between an input and the look it leads to,
 * and read a passing movement before it has ended.
 */
#include "ui/toolbox.h"

#include <gtest/gtest.h>

#include "content/default_town.h"
#include "input/ground_clicker.h"
#include "layout/screen/screen.h"
#include "support/test_canvas.h"
#include "support/test_world.h"
#include "ui/distance_field.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;

class ToolboxTest : public testing::Test, public TestWorld {
protected:
    // The strip is built by a scene callback that hands it this fixture's world, and the toolbox
    // is then looked up in the loaded scene. Two frames run before a test touches it.
    ToolboxTest() {
        Scene::Instance()->Define("Tools", [this](Node& scene) { AddToolStrip(scene, world()); });
        toolbox = Scene::Instance()->Load("Tools").FindInChildren<Toolbox>();
        RunFrames(2);
    }

    Toolbox* toolbox = nullptr;
};

TEST_F(ToolboxTest, AChoiceMovesItsMarkAndArrowAndLeavesTheWorldAlone) {
    const Ui::ToolsButton& bucket = *toolbox->toolsButtons[2];
    Click(MiddleOf(bucket));
    EXPECT_EQ(toolbox->currentTool, ToolType::Bucket);
    EXPECT_FALSE(toolbox->toolsButtons[0]->selected);
    // The stretch is gone once the arrow has arrived, so it is read before the second below runs.
    EXPECT_GT(toolbox->toolArrow->child(0).localScale().y, 1.3f) << "it stretches on its way";
    RunSeconds(1);
    EXPECT_LT(glm::distance(MiddleOf(*toolbox->toolArrow), MiddleOf(bucket)), 0.1f);

    // The drag starts on a colour button and ends off it. The toolbox ends on yellow while the
    // ground clicker still holds red and no block stands, so neither press has built anything.
    Tap(MiddleOf(*toolbox->colorButtons[3]));
    Drag(MiddleOf(*toolbox->colorButtons[1]), {600, 300});
    EXPECT_EQ(toolbox->currentVoxelType, VoxelType::Yellow);
    EXPECT_EQ(world().groundClicker->currentVoxelType, VoxelType::Red);
    EXPECT_EQ(blockCount(), 0);
}

TEST_F(ToolboxTest, HistoryButtonsWorkWhileTheyHaveSomethingToDo) {
    EXPECT_TRUE(toolbox->undoButton->disabled && toolbox->clearButton->disabled);
    RunSeconds(0.5f);
    // A disabled button drains its foreground, which is below half after half a second.
    EXPECT_LT(toolbox->undoButton->foreground->fill(), 0.5f);
    ASSERT_TRUE(Add({0, 0}, 0) && Add({0, 0}, 1));
    Settle();
    // The number is the block count after the click: from two blocks, undo leaves 1, redo 2, clear
    // 0 and undo 2 again. The last row shows that a clear comes back in one step, and as that
    // clear can be redone, the redo button ends enabled.
    const std::pair<Ui::ToolsButton*, int> steps[] = {{toolbox->undoButton, 1},
                                                      {toolbox->redoButton, 2},
                                                      {toolbox->clearButton, 0},
                                                      {toolbox->undoButton, 2}};
    for (const auto& [button, blocks] : steps) {
        Click(MiddleOf(*button));
        EXPECT_EQ(blockCount(), blocks);
    }
    EXPECT_FALSE(toolbox->redoButton->disabled);
}

// After a load nothing is left to undo or redo, and clearing waits for a town with blocks.
TEST_F(ToolboxTest, ALoadGreysTheHistoryButtonsByTheNextFrame) {
    const std::pair<SaveData, bool> loads[] = {{DefaultTown(), false}, {{}, true}};
    for (const auto& [town, empty] : loads) {
        SCOPED_TRACE(empty ? "an empty town" : "a town");
        // Two adds and one undo leave one step each way and a block to clear, so all three buttons
        // are enabled before the load. In the second round the default town is still there, so
        // heights 7 and 8 must be free in it.
        ASSERT_TRUE(Add({0, 0}, 7) && Add({0, 0}, 8));
        ASSERT_TRUE(world().maker->Undo());
        RunFrames();
        ASSERT_FALSE(toolbox->undoButton->disabled || toolbox->redoButton->disabled ||
                     toolbox->clearButton->disabled);
        Load(town);
        RunFrames();
        EXPECT_TRUE(toolbox->undoButton->disabled);
        EXPECT_TRUE(toolbox->redoButton->disabled);
        EXPECT_EQ(toolbox->clearButton->disabled, empty);
    }
}

// Each pointer event of a tool button's table, seen in its look once that has come to rest: a
// hovered button's backing stands at full depth, and a pressed one is sunk by a unit.
TEST_F(ToolboxTest, EachPointerEventOfAToolButtonDoesWhatItsRowSays) {
    Ui::ToolsButton& button = *toolbox->toolsButtons[3];
    int clicks = 0;
    // Replaces the button's own click handler, so the rows count clicks without choosing a tool.
    button.onClicked = [&clicks] { ++clicks; };
    const PointerEvent plain, dragged{.dragging = true};
    const auto enter = [&] { button.OnPointerEnter(plain); };
    const auto down = [&] { button.OnPointerDown(plain); };
    const auto up = [&] { button.OnPointerUp(plain); };
    struct Case {
        const char* name;
        std::vector<std::function<void()>> events;
        bool disabled;
        int clicks;
        bool hovered, pressed;
    };
    // After the events come the disabled flag, the clicks expected, and whether the button ends
    // hovered and pressed. A click needs the pointer to be over the button at release, so down and
    // up without an enter count 0. Disabling stops the click but not the hover.
    const Case cases[] = {
        {"enter", {enter}, false, 0, true, false},
        {"enter during a drag", {[&] { button.OnPointerEnter(dragged); }}, false, 0, false, false},
        {"enter and exit", {enter, [&] { button.OnPointerExit(plain); }}, false, 0, false, false},
        {"down", {down}, false, 0, false, true},
        {"a click", {enter, down, up}, false, 1, true, false},
        {"a release off it", {down, up}, false, 0, false, false},
        {"a click while disabled", {enter, down, up}, true, 0, true, false},
        {"a drop", {[&] { button.OnDrop(plain); }}, false, 0, true, false},
    };
    const Node& backing = button.backround->node();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exit comes before up, so a press left by the row before is released off the button. The
        // count is zeroed after both and starts clean for this row.
        button.OnPointerExit(plain);
        button.OnPointerUp(plain);
        button.disabled = c.disabled;
        clicks = 0;
        for (const auto& event : c.events) event();
        RunSeconds(1);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_NEAR(backing.localScale().z, c.hovered ? 1 : 0.9f, 1e-3f);
        EXPECT_NEAR(backing.localPosition().y, c.pressed ? -1 : 0, 1e-3f);
    }

    // The last row, the drop, leaves the button hovered, so it is brought to rest before the dip
    // is measured.
    button.OnPointerExit(plain);
    button.OnPointerUp(plain);
    RunSeconds(1);
    // The click event alone, with no down or up around it, sinks the backing for a moment, and it
    // returns without a release.
    button.OnPointerClick(plain);
    RunFrames();
    EXPECT_LT(backing.localPosition().y, -0.7f) << "a click dips it once more";
    RunSeconds(1);
    EXPECT_NEAR(backing.localPosition().y, 0, 1e-3f);
}

}  // namespace
