/*
 * Steps an eased value by hand and checks what it tells its listeners, how fast it moves and what
 * it does to a bound scale, group or graphic. The fixture writes the four kinds of callback into
 * one list of strings, so their order across events can be compared. SetTarget leaves the value
 * where it is, Step moves it by the frame's time, and Snap or SnapTo jumps.
 */
#include "ui/update_state.h"

#include <gmock/gmock.h>

#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using Vellmark::Ui::UpdateState;

class UpdateStateTest : public testing::Test, public TestEngine {
protected:
    // The listeners are in place before a test sets anything. The frame gives the clock a time
    // step for Step to use.
    UpdateStateTest() {
        state.onValueChanged.Subscribe(
            [&](float v) { heard.push_back(fmt::format("value {}", v)); });
        state.onTargetChange.Subscribe(
            [&](float t) { heard.push_back(fmt::format("target {}", t)); });
        state.onStart.Subscribe([&] { heard.emplace_back("start"); });
        state.onStop.Subscribe([&] { heard.emplace_back("stop"); });
        RunFrames();
    }

    UpdateState state;
    std::vector<std::string> heard;
};

// Setting the same target again is silent. No Step runs here, so the value is still 0 when the
// target returns to 0, and it stops there at once.
TEST_F(UpdateStateTest, TellsItsListenersInOrder) {
    state.SetTarget(1);
    state.SetTarget(1);
    state.SetTarget(0);
    EXPECT_THAT(heard, ElementsAre("target 1", "start", "value 0", "target 0", "value 0", "stop"));

    heard.clear();
    // A target this close to the value is announced but starts nothing, so the list has no start
    // or stop. SnapTo reports its value without a target.
    state.SetTarget(0.0001f);
    state.SnapTo(2);
    EXPECT_THAT(heard, ElementsAre("target 0.0001", "value 0", "value 2"));
}

TEST_F(UpdateStateTest, EasesOnTheGameClockAndArrivesExactly) {
    state.SetTarget(1);
    state.Step();
    EXPECT_NEAR(state.current(), 0.234f, 0.001f);

    // The frame must run after the scale is set, so that its time step is the scaled one. The
    // expected values fit an exponential ease: one full step leaves 0.766 of the way, and four
    // quarter steps leave about 0.936 to the fourth power, 0.77.
    Time::SetTimeScale(0.25f);
    RunFrames();
    state.SetCurrent(0);
    state.Step();
    EXPECT_NEAR(state.current(), 0.064f, 0.001f);
    // At that rate 200 steps would still leave a gap of about 0.000002, so an exact 1 shows that
    // the value is set to its target once near enough.
    for (int i = 0; i < 200; ++i) state.Step();
    EXPECT_EQ(state.current(), 1);
    EXPECT_EQ(heard.back(), "stop");
}

TEST_F(UpdateStateTest, AGroupLetsThePointerThroughAsSoonAsItStartsToFade) {
    auto& group = root().AddChild().Add<CanvasGroup>();
    state.SnapTo(1).Subscribe(group);
    // The value is still 1 here: the group stops blocking because of the target, but runs until
    // the value itself reaches 0.
    state.SetTarget(0);
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_TRUE(group.running());
    state.Snap();
    EXPECT_FALSE(group.running());
}

// Each axis of the table scales only the axes it names, from scale0 at 0 to scale1 at 1 and on
// beyond them.
TEST_F(UpdateStateTest, EachAxisScalesWhatItNames) {
    using Axis = UpdateState::Axis;
    const std::pair<Axis, std::array<bool, 3>> axes[] = {
        {Axis::X, {true, false, false}}, {Axis::Y, {false, true, false}},
        {Axis::Z, {false, false, true}}, {Axis::XY, {true, true, false}},
        {Axis::XZ, {true, false, true}}, {Axis::YZ, {false, true, true}},
    };
    for (const auto& [axis, named] : axes) {
        SCOPED_TRACE(static_cast<int>(axis));
        Node& node = root().AddChild();
        // 7 lies outside the results expected below, so an axis that should be left alone shows
        // it.
        node.SetLocalScale(float3(7));
        UpdateState value(0.5f);
        value.SubscribeScale(node, axis, 2, 4);
        // With scales 2 and 4, the value 0.5 gives 3 and 1.5 gives 5, past the upper scale: the
        // value is not clamped.
        for (const float v : {0.5f, 1.5f}) {
            value.SnapTo(v);
            const float3 scale = node.localScale();
            for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(scale[i], named[i] ? 2 + 2 * v : 7) << i;
        }
    }
}

// Each binder of the table: a group and a graphic take the value as their alpha and are there
// while it is above 0; the group lets the pointer through once the target is 0.
TEST_F(UpdateStateTest, EachBinderAppliesAtOnceAndFollowsItsValue) {
    auto& group = root().AddChild().Add<CanvasGroup>();
    auto& graphic = root().AddChild().Add<Image>();
    graphic.SetColor({0.2f, 0.4f, 0.6f, 1});
    UpdateState shown(0.25f), faded(0);
    shown.Subscribe(group);
    shown.Subscribe(graphic);
    // Read with no Step or Snap since the binding, so Subscribe itself applied the value. The
    // graphic's alpha of 1 is replaced by 0.25 and its other channels stay.
    EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
    EXPECT_TRUE(group.node().activeSelf() && group.blocksRaycasts());
    EXPECT_EQ(graphic.color(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_TRUE(graphic.node().activeSelf());

    auto& hidden = root().AddChild().Add<CanvasGroup>();
    faded.Subscribe(hidden);
    EXPECT_FALSE(hidden.node().activeSelf() || hidden.blocksRaycasts());

    shown.SetTarget(0);
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_TRUE(group.node().activeSelf());
    shown.Snap();
    EXPECT_FALSE(group.node().activeSelf() || graphic.node().activeSelf());
    EXPECT_EQ(graphic.color(), (Color{0.2f, 0.4f, 0.6f, 0}));
}

}  // namespace
