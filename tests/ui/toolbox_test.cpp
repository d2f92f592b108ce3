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
    EXPECT_GT(toolbox->toolArrow->child(0).localScale().y, 1.3f) << "it stretches on its way";
    RunSeconds(1);
    EXPECT_LT(glm::distance(MiddleOf(*toolbox->toolArrow), MiddleOf(bucket)), 0.1f);

    Tap(MiddleOf(*toolbox->colorButtons[3]));
    Drag(MiddleOf(*toolbox->colorButtons[1]), {600, 300});
    EXPECT_EQ(toolbox->currentVoxelType, VoxelType::Yellow);
    EXPECT_EQ(world().groundClicker->currentVoxelType, VoxelType::Red);
    EXPECT_EQ(blockCount(), 0);
}

TEST_F(ToolboxTest, HistoryButtonsWorkWhileTheyHaveSomethingToDo) {
    EXPECT_TRUE(toolbox->undoButton->disabled && toolbox->clearButton->disabled);
    RunSeconds(0.5f);
    EXPECT_LT(toolbox->undoButton->foreground->fill(), 0.5f);
    ASSERT_TRUE(Add({0, 0}, 0) && Add({0, 0}, 1));
    Settle();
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

}  // namespace
