/*
 * Feeds raw mouse, finger and wheel input to the engine and checks which pointer events reach a
 * component. Input is queued and handed out as frames run, so a test pushes input or calls a
 * helper, runs frames and compares the list of events that Pad wrote down. The mouse shows up
 * under negative pointer ids, -1 for left and -2 for right, and a tap as 0. A turn of the wheel
 * arrives as two touches moving apart.
 */
#include <gmock/gmock.h>

#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "engine/input/physics_raycaster.h"
#include "engine/physics/collider.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

// Notes pointer events, and acts as the game does: a click uses where the last late step saw the
// pointer, and a pinch is measured in physics steps against the last frame's step.
class Pad final : public Component, public HoverHandler, public PressHandler, public DragHandler {
public:
    std::vector<std::string> events;
    float2 clickedAt, dragged;
    float spread = 0;

    void OnPointerEnter(const PointerEvent&) override { events.emplace_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { events.emplace_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { events.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { events.emplace_back("up"); }
    void OnPointerClick(const PointerEvent& event) override {
        events.push_back(fmt::format("click {}", event.pointerId));
        clickedAt = seenAt_;
    }
    void OnBeginDrag(const PointerEvent&) override { events.emplace_back("begin drag"); }
    void OnDrag(const PointerEvent& event) override { dragged += event.delta; }
    void OnEndDrag(const PointerEvent&) override { events.emplace_back("end drag"); }

    // Measures only while the second touch moves. Moving gap_ on at once means that several
    // physics steps in one frame add a change just once.
    void FixedUpdate() override {
        if (Input::touches().size() < 2 || Input::touches()[1].phase != Touch::Phase::Moved) return;
        spread += Gap() - gap_;
        gap_ = Gap();
    }
    // Sets the starting gap as soon as two touches exist; without it the first step would measure
    // from 0 or from an earlier pinch.
    void Update() override {
        if (Input::touches().size() >= 2) gap_ = Gap();
    }
    void LateUpdate() override { seenAt_ = Input::mousePosition(); }

private:
    static float Gap() {
        return glm::distance(Input::touches()[0].position, Input::touches()[1].position);
    }

    float2 seenAt_;
    float gap_ = 0;
};

// A box in the middle of the screen, whose parent listens.
class PointerTest : public testing::Test, public TestEngine {
protected:
    // The ray through the screen centre hits the collider of a child, so events have to climb to
    // the Pad on its parent.
    PointerTest() {
        Node& eye = root().AddChild();
        eye.SetPosition({0, 0, -3});
        eye.Add<Camera>();
        eye.Add<PhysicsRaycaster>();
        pad.node().AddChild().Add<BoxCollider>();
    }

    static constexpr float2 kOn{640, 360}, kOff{20, 20};
    Pad& pad = root().AddChild().Add<Pad>();
};

TEST_F(PointerTest, ALittleWanderingIsStillAClick) {
    Drag(kOn, kOn + float2(6, 0), MouseButton::Right);
    MoveMouse(kOff);
    EXPECT_THAT(pad.events, ElementsAre("enter", "down", "up", "click -2", "exit"));
}

TEST_F(PointerTest, AReleaseThatEndsADragIsNoClick) {
    Drag(kOn, kOn + float2(60, 0), MouseButton::Left, 3);
    EXPECT_THAT(pad.events, ElementsAre("enter", "down", "begin drag", "up", "end drag"));
    // The full 60 arrive, including the way covered before the drag was recognised.
    EXPECT_EQ(pad.dragged, float2(60, 0));
}

TEST_F(PointerTest, OneSlowFrameLosesNoClickAndMisplacesNone) {
    // Everything is queued before one frame runs. The frames that follow must spread it out, so
    // that a late step sees the pointer at each place before its click.
    for (const float2& place : {kOn, kOn + 40.0f}) {
        Input::Push(MouseMoved{place});
        Input::Push(MouseButtonChanged{MouseButton::Left, true});
        Input::Push(MouseButtonChanged{MouseButton::Left, false});
    }
    Input::Push(MouseMoved{kOff});
    RunFrames(8);
    EXPECT_THAT(pad.events,
                ElementsAre("enter", "down", "up", "click -1", "down", "up", "click -1", "exit"));
    EXPECT_EQ(pad.clickedAt, kOn + 40.0f);
}

TEST_F(PointerTest, ATapWithinOneFrameIsSeenBeforeItActs) {
    Tap(kOn);
    EXPECT_THAT(pad.events, ElementsAre("enter", "down", "up", "click 0", "exit"));
    EXPECT_EQ(pad.clickedAt, kOn);
}

TEST_F(PointerTest, TwoFingersMakeNoClick) {
    // Both fingers go down before either is lifted.
    for (const auto change : {FingerChanged::Down, FingerChanged::Up}) {
        Input::Push(FingerChanged{7, change, kOn});
        Input::Push(FingerChanged{9, change, kOn + 30.0f});
    }
    RunFrames(4);
    EXPECT_THAT(pad.events, testing::Not(testing::Contains(testing::StartsWith("click"))));
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(PointerTest, TheWheelPinchesTheSameAtAnyFrameRate) {
    MoveMouse(kOn);
    std::vector<float> spreads;
    for (const double frameSeconds : {1.0 / 240, 1.0 / 60, 1.0 / 8}) {
        clock().frameSeconds = frameSeconds;
        for (int notch = 0; notch < 5; ++notch) {
            Input::Push(WheelTurned{1});
            RunFrames();
        }
        // Lets the rest of the movement arrive before the sum is taken and reset for the next
        // rate.
        RunFrames(10);
        spreads.push_back(std::exchange(pad.spread, 0.0f));
    }
    // Without this, spreads of zero at every rate would pass.
    EXPECT_GT(spreads[0], 0);
    EXPECT_THAT(spreads, testing::Each(testing::FloatNear(spreads[0], 0.1f)));
    // The touches made from the wheel must not press the node.
    EXPECT_THAT(pad.events, ElementsAre("enter"));
}

TEST_F(PointerTest, ANodeHiddenUnderThePointerIsForgotten) {
    MoveMouse(kOn);
    Input::Push(MouseButtonChanged{MouseButton::Left, true});
    RunFrames();
    // Hidden while pressed, so it gets no up, click or exit, yet the button itself is still seen
    // as released.
    pad.node().SetActive(false);
    RunFrames();
    MoveMouse(kOff);
    Input::Push(MouseButtonChanged{MouseButton::Left, false});
    RunFrames();
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_THAT(pad.events, ElementsAre("enter", "down"));
}

}  // namespace
