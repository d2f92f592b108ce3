#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "layout/screen/parts.h"
#include "support/test_canvas.h"
#include "ui/button_looks.h"
#include "world/boot_master.h"

namespace {

using namespace Kit;
using namespace Vellmark;
using namespace Vellmark::Ui;
using State = BaseButton::State;
using testing::ElementsAreArray;

// Takes a drag that starts on it, as a scrolling list does.
class DragPad final : public Component, public DragHandler {};

// A button that swells, a hold button and a pad to drag, as a scrolled list is dragged, with an
// entry of its own, on a screen whose root sets them up as it does at the start.
class ButtonTest : public testing::Test, public TestCanvas {
protected:
    ButtonTest() {
        Node& boot = root().AddChild("Boot");
        boot.SetActive(false);
        boot.Add<BootMaster>();  // where the screen's root enters itself
        const Box pad = Well(screen, "Pad").Size(200, 100).At(kMiddle, {0, -200});
        pad.Add<DragPad>();
        entry = &AsPointerButton(Well(pad, "Entry").Size(80, 80).At(kRightSide, {-10, 0}));
        auto& master = screen.Add<UiMaster>();
        screen.node().SetActive(true);

        std::vector<UiMaster::IUiSetup*> setups;
        screen.node().CollectInChildren(setups);
        for (UiMaster::IUiSetup* setup : setups) setup->OnStart(master);
        for (UiMaster::IUiSetup* setup : setups) setup->OnSetup(master);

        for (BaseButton* watched : {&button, entry}) {
            watched->onStateChange.Subscribe([this](State state) { states.push_back(state); });
            watched->onClickAction.Subscribe([this] { ++clicks; });
        }
        hold.onFull.Subscribe([this] { ++fills; });
        RunFrames();
    }

    static void SetMouseButton(bool down) {
        Input::Push(MouseButtonChanged{MouseButton::Left, down});
    }
    void Press() {
        SetMouseButton(true);
        RunFrames();
    }
    void Release() {
        SetMouseButton(false);
        RunFrames();
    }
    Box Pad() const { return *screen.node().Find("Pad"); }
    float BarReach() const { return hold.bar->anchorMax().x; }

    BaseButton& button = AsPointerButton(Well(screen, "Button").Size(200, 100).At(kLeftSide));
    ProgressBarButton& hold = AddHoldCommand(Row(screen, "Row").Size(300, 100).At(kRightSide),
                                             "Hold", Icon::Power, "Hold", 5);
    BaseButton* entry = nullptr;  // on the pad
    // Of both buttons.
    std::vector<State> states;
    int clicks = 0, fills = 0;
};

struct PointerCase {
    const char* name;
    std::function<void()> act;
    std::vector<State> states;
    int clicks;
    bool onPad = false;  // the entry is pressed, not the button
};

TEST_F(ButtonTest, ADragNeverLeavesTheButtonHoveredOrClicked) {
    const float2 on = MiddleOf(button), off{640, 600};
    const PointerCase cases[] = {
        {"a tap",
         [&] {
             MoveMouse(on);
             Press();
             Release();
         },
         {State::Hover, State::Pressed, State::Hover},
         1},
        {"pressed, dragged off and released",
         [&] {
             MoveMouse(on);
             Press();
             MoveMouse(off);
             Release();
         },
         {State::Hover, State::Pressed, State::None},
         0},
        {"entered by a drag from the pad",
         [&] {
             const float2 pad = MiddleOf(Pad());
             MoveMouse(pad);
             Press();
             MoveMouse(pad + float2(-40, 0));  // the drag begins on the pad
             MoveMouse(on);
             Release();
         },
         {},
         0},
        {"pressed on the pad's entry, dragged along it and released over it",
         [&] {
             const float2 entryMiddle = MiddleOf(*entry);
             MoveMouse(entryMiddle);
             Press();
             MoveMouse(entryMiddle + float2(0, 30));  // the pad takes the drag
             EXPECT_EQ(entry->state(), State::None) << "while dragged";
             Release();
         },
         {State::Hover, State::Pressed, State::None},
         0,
         true},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoveMouse(off);
        states.clear();
        clicks = 0;
        c.act();
        EXPECT_THAT(states, ElementsAreArray(c.states));
        const BaseButton& pressed = c.onPad ? *entry : button;
        EXPECT_EQ(pressed.state(), c.states.empty() ? State::None : c.states.back());
        EXPECT_EQ(clicks, c.clicks);
    }
}

struct PoseCase {
    bool disabled;
    State state;
    float scaleXY, scaleZ;
};

// A disabled button does not swell under the pointer, and rests and presses at 0.94 of its size.
TEST_F(ButtonTest, EachStateHasItsScaleAndADisabledButtonIsSmaller) {
    const PoseCase cases[] = {
        {false, State::None, 1, 1},
        {false, State::Hover, 1.02f, 1.2f},
        {false, State::Pressed, 0.98f, 0.95f},
        {true, State::None, 0.94f, 1},
        {true, State::Hover, 0.94f, 1},
        {true, State::Pressed, 0.98f * 0.94f, 0.95f},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(fmt::format("disabled {}, state {}", c.disabled, static_cast<int>(c.state)));
        button.SetDisabled(c.disabled);
        MoveMouse(c.state == State::None ? float2(640, 600) : MiddleOf(button));
        if (c.state == State::Pressed) Press();
        ASSERT_EQ(button.state(), c.state);
        RunSeconds(1);
        const float3 scale = button.node().localScale();
        EXPECT_NEAR(scale.x, c.scaleXY, 1e-4f);
        EXPECT_NEAR(scale.y, c.scaleXY, 1e-4f);
        EXPECT_NEAR(scale.z, c.scaleZ, 1e-4f);
        if (c.state == State::Pressed) Release();
    }
}

// The bar shows a fifth at once and fills in exactly the hold's unscaled seconds, then stays full.
TEST_F(ButtonTest, TheHoldBarStartsAFifthInAndFillsOnceOnTheUnscaledClock) {
    clock().frameSeconds = 0.25;  // 20 frames to the hold's 5 seconds, without rounding
    const float barTop = hold.bar->anchorMax().y;
    for (const float timeScale : {1.0f, 0.25f}) {
        SCOPED_TRACE(timeScale);
        Time::SetTimeScale(timeScale);
        fills = 0;
        MoveMouse(MiddleOf(hold));
        Press();
        EXPECT_FLOAT_EQ(BarReach(), 0.2f);
        RunFrames(10);
        EXPECT_FLOAT_EQ(BarReach(), 0.6f);
        RunFrames(9);
        EXPECT_FLOAT_EQ(BarReach(), 0.96f);
        EXPECT_EQ(fills, 0);
        RunFrames();
        EXPECT_FLOAT_EQ(BarReach(), 1);
        EXPECT_EQ(fills, 1);
        RunFrames(8);
        EXPECT_FLOAT_EQ(BarReach(), 1);
        EXPECT_EQ(fills, 1) << "once a press";
        EXPECT_EQ(hold.bar->anchorMax().y, barTop);
        Release();
    }
}

}  // namespace
