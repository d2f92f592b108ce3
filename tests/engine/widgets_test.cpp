/*
 * Builds small widget trees on a test canvas, drives them with simulated input and frames, and
 * checks the layout, picking, drawing and state that result. Where a change takes effect within a
 * frame, a test runs frames or draws before it looks. Expected positions are pixels from the
 * bottom left corner of a 1280 x 720 screen, on which one unit is one pixel until a test resizes
 * the display. Plain tests read rectangles, hit nodes and frame statistics, while the drawn ones
 * read colors out of a rendered picture.
 */
#include <gmock/gmock.h>

#include "engine/app/display.h"
#include "engine/input/input.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/scroll_view.h"
#include "layout/screen/kit.h"
#include "support/test_canvas.h"

namespace {

using namespace Kit;
using testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class WidgetsTest : public testing::Test, public TestCanvas {
protected:
    using TestCanvas::TestCanvas;

    // The corner counts from the parent's bottom left, so for a tile right on the screen the
    // points to sample follow from corner and size alone. It is made a raycast target so that
    // NodeAt can find it.
    Box AddTile(Box parent, Color color, float2 corner, float2 size = {100, 100}) {
        const Box tile = parent.Child("Tile").Size(size.x, size.y).At(kBottomLeft, corner);
        tile.Add<Image>().SetColor(color);
        tile.Get<Image>().SetRaycastTarget(true);
        return tile;
    }

    // The whole text goes in as one event, and the frames let a focused field take it before the
    // caller goes on.
    void Type(const std::string& text) {
        Input::Push(TextTyped{text});
        RunFrames();
    }
};

class DrawnWidgetsTest : public WidgetsTest {
protected:
    // Offscreen output is for the tests that read pixels; the others keep TestCanvas's default.
    DrawnWidgetsTest() : WidgetsTest(Output::Offscreen) {}
};

TEST_F(WidgetsTest, RectanglesFollowTheScreenEvenAfterTheirNodeWasMoved) {
    const Box corner = screen.Child("Corner").Size(100, 50).At(kTopRight, {-10, -20});
    const Box strip = screen.Child("Strip").AlongBottom(40, {30, 0});
    // The offset runs from the screen's top right to the rectangle's: 1280 - 10 - 100 = 1170 and
    // 720 - 20 - 50 = 650.
    EXPECT_EQ(corner.rect().screenRect(), (Rect{1170, 650, 100, 50}));

    const Box hidden = screen.Child("Hidden").Size(100, 50).At(kTopRight, {-10, -20}).Hidden();
    for (const Box& moved : {corner, hidden}) {
        // A move of the node has to end up in the rectangle's own offset, -10 becoming -15, or the
        // resize would put it back. The hidden box must keep its move too.
        moved.node().SetLocalPosition(moved.node().localPosition() + float3(-5, 0, 0));
    }
    Display::Instance()->Resize({1440, 2560});
    RunFrames();
    // A unit is now two pixels: 1440 - 2 * 15 - 200 = 1210 and 2560 - 2 * 20 - 100 = 2420. The
    // strip keeps 30 units free at both ends, so it is 1440 - 120 = 1320 wide.
    EXPECT_EQ(corner.rect().screenRect(), (Rect{1210, 2420, 200, 100}));
    EXPECT_EQ(hidden.rect().screenRect(), corner.rect().screenRect());
    EXPECT_EQ(strip.rect().screenRect(), (Rect{60, 0, 1320, 80}));
}

TEST_F(WidgetsTest, NestedLayoutsSettleWithinTheFrame) {
    const Box column = Column(screen, "Column", 10).Size(300, 0).Pin(kTopLeft);
    column.Get<StackLayout>().fitsContent = true;
    const Box grid = column.Child("Grid");
    grid.Add<GridLayout>().cellSize = {120, 30};
    for (int i = 0; i < 3; ++i) grid.Child("Cell");
    const Box row = Row(column, "Row", 10).Height(40);
    const Box fixed = row.Child("Fixed").Size(90, 20);
    const Box rest = row.Child("Rest").Height(40).Flex();
    RunFrames();
    // Two cells of 120 fit into 300, so three cells take two rows of 30. With the gap of 10 and
    // the row of 40 that makes 110.
    EXPECT_EQ(column.rect().size(), float2(300, 110));
    // The two columns, 240 wide, stand centred in 300, hence x = 30; the third cell opens the
    // second row, at 720 - 60 = 660.
    EXPECT_EQ(Box(grid.node().child(2)).rect().screenRect(), (Rect{30, 660, 120, 30}));
    EXPECT_EQ(fixed.rect().screenRect(), (Rect{0, 620, 90, 20}));
    // What the fixed box and the gap leave over goes to the flexible one: 300 - 90 - 10 = 200.
    EXPECT_EQ(rest.rect().screenRect(), (Rect{100, 610, 200, 40}));

    rest.node().SetSiblingIndex(0);
    RunFrames();
    // With the order turned round, the flexible 200 and the gap come first.
    EXPECT_EQ(fixed.rect().screenRect().x, 210);
    fixed.Hidden();
    RunFrames();
    // A hidden child gives up its gap as well as its width.
    EXPECT_EQ(rest.rect().size().x, 300);
}

TEST_F(WidgetsTest, ThePointerFindsTheTopmostGraphicThatTakesIt) {
    const Box below = AddTile(screen, kRed, {0, 0}, {300, 100});
    const Box window = screen.Child("Window").Size(100, 100).At(kBottomLeft);
    const Box above = AddTile(window, kBlue, {50, 0});
    // The upper tile spans 50 to 150, so both tiles lie under this point and the later one wins.
    EXPECT_EQ(canvas().NodeAt({120, 50}), &above.node());
    EXPECT_EQ(canvas().NodeAt({120, 150}), nullptr);

    window.Add<RectClip>();
    // The clip ends at 100, so the upper tile can't be hit at 120, although its rectangle reaches
    // that far.
    EXPECT_EQ(canvas().NodeAt({120, 50}), &below.node());
    auto& group = window.Add<CanvasGroup>();
    group.SetAlpha(0);
    // Transparency alone doesn't let the pointer through; that takes SetBlocksRaycasts(false).
    EXPECT_EQ(canvas().NodeAt({80, 50}), &above.node());
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(canvas().NodeAt({80, 50}), &below.node());
    below.node().SetLocalScale(float3(0));
    EXPECT_EQ(canvas().NodeAt({150, 50}), nullptr);
    // The scale is restored first, so that only the inactive node can explain the last miss.
    below.node().SetLocalScale(float3(1));
    below.node().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(canvas().NodeAt({150, 50}), nullptr);
}

TEST_F(WidgetsTest, ManyButtonsTakeThreeDrawsAndNoUploadsAtRest) {
    const ScrollList list = ScrollGrid(screen, "List", {160, 44});
    for (int i = 0; i < 40; ++i) Face(list.content, "Button", Icon::Add, "Words");
    MoveMouse({300, 700});
    EXPECT_EQ(engine().lastFrameStats().draws, 3);

    const uint32_t revision = Widget::revision();
    RunFrames(3);
    EXPECT_EQ(engine().lastFrameStats().uploadedVertices, 0);
    EXPECT_EQ(Widget::revision(), revision);

    // Clipped, it is a mesh of its own, and its change leaves the buttons' meshes as they are.
    const Box window = screen.Child("Window").Size(100, 100).At(kTopRight);
    window.Add<RectClip>();
    const Box tile = AddTile(window, kRed, {0, 0});
    RunFrames();
    tile.Get<Image>().SetColor(kBlue);
    RunFrames();
    // One quad has four vertices: only the recolored tile is sent again.
    EXPECT_EQ(engine().lastFrameStats().uploadedVertices, 4);
}

TEST_F(DrawnWidgetsTest, MergingKeepsTheOrderOfWhatOverlaps) {
    AddTile(screen, kRed, {0, 0}, {300, 100});
    Well(screen, "Between", kWhite).Size(200, 100).At(kBottomLeft, {100, 0});
    const Box window = screen.Child("Window").Size(50, 100).At(kBottomLeft, {200, 0});
    window.Add<RectClip>();
    window.Add<CanvasGroup>().SetAlpha(0.5f);
    AddTile(window, kBlack, {0, 0});
    AddTile(screen, kBlue, {130, 0}, {20, 100});

    const Picture picture = Draw();
    // At 50 only red lies; at 140 blue covers white and red; at 220 half transparent black over
    // white gives about 127. At 270 the black tile is cut off, since its window ends at 250.
    EXPECT_EQ(picture.at(50, 50), ToColor32(kRed));
    EXPECT_EQ(picture.at(140, 50), ToColor32(kBlue));
    EXPECT_NEAR(picture.at(220, 50).g, 127, 2);
    EXPECT_EQ(picture.at(270, 50), ToColor32(kWhite));
}

TEST_F(DrawnWidgetsTest, AGraphicThatMovesOrFadesIsDrawnAnewAndTheOthersAsBefore) {
    const Box moving = AddTile(screen, kRed, {0, 0});
    AddTile(screen, kBlue, {300, 0});
    auto& fade = AddTile(screen, kRed, {600, 0}).Add<CanvasGroup>();
    // A first picture is drawn so that the changes below meet graphics that have been drawn
    // before.
    Draw();

    moving.node().SetLocalPosition(moving.node().localPosition() + float3(150, 0, 0));
    fade.SetAlpha(0.5f);
    const Picture picture = Draw();
    EXPECT_EQ(picture.at(50, 50), ToColor32(kBlack));
    EXPECT_EQ(picture.at(200, 50), ToColor32(kRed));
    EXPECT_EQ(picture.at(350, 50), ToColor32(kBlue));
    EXPECT_NEAR(picture.at(650, 50).r, 127, 2);
}

// A graphic that is hidden, with its node or by itself, costs the canvases nothing while it
// changes, and shows the last of its changes when it is back. A hidden node can also move and grow
// unseen.
TEST_F(DrawnWidgetsTest, AHiddenGraphicChangesUnseenAndShowsItsLastLookWhenBack) {
    const Box byNode = AddTile(screen, kRed, {0, 0});
    auto& byItself = AddTile(screen, kRed, {0, 200}).Get<Image>();
    Draw();
    byNode.node().SetActive(false);
    byItself.SetEnabled(false);
    Draw();

    const uint32_t revision = Widget::revision();
    byItself.SetColor(kBlue);
    byNode.Get<Image>().SetColor(kBlue);
    byNode.node().SetLocalPosition(byNode.node().localPosition() + float3(150, 0, 0));
    byNode.Get<RectTransform>().SetSizeDelta({100, 50});
    // The revision must stand still through the changes of color, place and size alike.
    EXPECT_EQ(Widget::revision(), revision);

    byNode.node().SetActive(true);
    byItself.SetEnabled(true);
    const Picture picture = Draw();
    EXPECT_EQ(picture.at(50, 25), ToColor32(kBlack));
    EXPECT_EQ(picture.at(200, 25), ToColor32(kBlue));
    // The tile is now 50 high, so a point at 75 lies above it.
    EXPECT_EQ(picture.at(200, 75), ToColor32(kBlack));
    EXPECT_EQ(picture.at(50, 250), ToColor32(kBlue));
}

TEST_F(WidgetsTest, AButtonTakesOnlyPrimaryClicksWhileInteractable) {
    int clicks = 0;
    Button& button = TextButton(screen, "Button", "Press");
    button.onClick.Subscribe([&] { ++clicks; });
    Click(MiddleOf(button));
    Tap(MiddleOf(button));
    EXPECT_EQ(clicks, 2);

    Click(MiddleOf(button), MouseButton::Right);
    // Pressed on the button but released in the corner of the screen, so it is no click.
    Drag(MiddleOf(button), {0, 0});
    button.SetInteractable(false);
    Click(MiddleOf(button));
    EXPECT_EQ(clicks, 2);
    // The button also shows that it is disabled, by fading.
    EXPECT_LT(button.node().Get<CanvasGroup>().alpha(), 1);
}

TEST_F(WidgetsTest, TabsCopiedFromATemplateKeepExactlyOnePageOpen) {
    const Box source = Row(Scene::Instance()->AddTemplate(), "Tabs").Size(400, 44);
    source.Add<ToggleGroup>();
    Tab(source, "First", "1").SetIsOn(true);
    Tab(source, "Second", "2");
    const Node& tabs = source.node().Instantiate(screen.node());
    RunFrames();
    const auto shown = [&](const char* tab) {
        return tabs.Find(tab)->Find("Chosen")->activeSelf();
    };

    // The second click lands on the tab that is already on, which the group must refuse to switch
    // off.
    for (int click = 0; click < 2; ++click) {
        Click(MiddleOf(*tabs.Find("Second")));
        EXPECT_FALSE(shown("First"));
        EXPECT_TRUE(shown("Second"));
    }
    tabs.Get<ToggleGroup>().allowSwitchOff = true;
    Click(MiddleOf(*tabs.Find("Second")));
    EXPECT_FALSE(shown("Second"));
    // The copy has a state of its own: three clicks on it leave the template's first tab chosen.
    EXPECT_TRUE(source.node().Find("First/Chosen")->activeSelf());
}

TEST_F(WidgetsTest, AListScrollsByDragAndWheelWithinItsEnds) {
    int clicks = 0;
    const ScrollList list = ScrollGrid(screen, "List", {1000, 100});
    for (int i = 0; i < 20; ++i) {
        TextButton(list.content, "Item", "").onClick.Subscribe([&] { ++clicks; });
    }
    const auto& view = list.view.Get<ScrollView>();
    const auto offset = [&] { return list.content.rect().anchoredPosition().y; };
    RunFrames();

    Drag({640, 200}, {640, 360});
    // The drag begins on a button, yet must not count as a click on it.
    EXPECT_EQ(clicks, 0);
    const float released = offset();
    EXPECT_NEAR(released, 160, 20);
    RunSeconds(2);
    EXPECT_GT(offset(), released + 50) << "it glides on";

    // Fifty notches are far more than the list is long, so the position must stop exactly at 0 or
    // 1.
    for (const auto& [notches, position] : {std::pair{-50.0f, 0}, {50.0f, 1}}) {
        Input::Push(WheelTurned{notches});
        RunSeconds(1);
        EXPECT_EQ(view.verticalNormalizedPosition(), position);
    }
}

TEST_F(WidgetsTest, AFieldEditsChineseByTheLetter) {
    InputField& field = Field(screen, "Name");
    field.characterLimit = 5;
    field.SetText("old");
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
    // Nothing has the focus yet, so this text must be lost.
    Type("unheard");

    Click(MiddleOf(field));
    // The click has selected the old text, so typing replaces it.
    Type("海边小镇");
    PressKey("left");
    PressKey("backspace");
    // Three letters stand, 海边镇, with the caret before the last. The limit of 5 leaves room for
    // two, so the closing bracket is dropped. Counted in bytes, the Chinese letters alone would
    // have exceeded it.
    Type("<b>");
    EXPECT_EQ(field.label->text(), "海边<b镇");
    PressKey("home");
    PressKey("delete");
    PressKey("return");
    EXPECT_FALSE(InputField::AnyFocused());

    field.digitsOnly = true;
    Click(MiddleOf(field));
    Type("-1a2");
    // A click elsewhere ends the edit just as return does, and of "-1a2" only the digits were
    // taken.
    Click({10, 10});
    EXPECT_THAT(ended, ElementsAre("边<b镇", "12"));
}

TEST_F(WidgetsTest, AnAnimatorPlaysTheMotionOfItsParameterAndRestsWhenDisabled) {
    Node& node = root().AddChild();
    auto& animator = node.Add<Animator>();
    for (const int axis : {0, 1}) {
        const auto slide = [axis](Node& moved, float seconds) {
            float3 position = moved.localPosition();
            position[axis] = seconds;
            moved.SetLocalPosition(position);
        };
        // Each motion belongs to one value of "Axis"; the parameter starts at 0, so the slide
        // along x plays first.
        animator.AddMotion(slide, "Axis", axis);
    }
    RunSeconds(1);
    EXPECT_NEAR(node.localPosition().x, 1, 0.05f);
    animator.SetInteger("Axis", 1);
    RunSeconds(0.5f);
    // The switch puts x back to its rest and starts the new motion's time from zero.
    EXPECT_NEAR(glm::distance(node.localPosition(), float3(0, 0.5f, 0)), 0, 0.05f);
    animator.SetEnabled(false);
    // No frame runs in between: disabling itself restores the rest position.
    EXPECT_EQ(node.localPosition(), float3(0));
}

}  // namespace
