#include "ui/update_state.h"

#include <gmock/gmock.h>

#include "engine/widgets/widget.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using Vellmark::Ui::UpdateState;

class UpdateStateTest : public testing::Test, public TestEngine {
protected:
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

TEST_F(UpdateStateTest, TellsItsListenersInOrder) {
    state.SetTarget(1);
    state.SetTarget(1);
    state.SetTarget(0);
    EXPECT_THAT(heard, ElementsAre("target 1", "start", "value 0", "target 0", "value 0", "stop"));

    heard.clear();
    state.SetTarget(0.0001f);
    state.SnapTo(2);
    EXPECT_THAT(heard, ElementsAre("target 0.0001", "value 0", "value 2"));
}

TEST_F(UpdateStateTest, EasesOnTheGameClockAndArrivesExactly) {
    state.SetTarget(1);
    state.Step();
    EXPECT_NEAR(state.current(), 0.234f, 0.001f);

    Time::SetTimeScale(0.25f);
    RunFrames();
    state.SetCurrent(0);
    state.Step();
    EXPECT_NEAR(state.current(), 0.064f, 0.001f);
    for (int i = 0; i < 200; ++i) state.Step();
    EXPECT_EQ(state.current(), 1);
    EXPECT_EQ(heard.back(), "stop");
}

TEST_F(UpdateStateTest, AGroupLetsThePointerThroughAsSoonAsItStartsToFade) {
    auto& group = root().AddChild().Add<CanvasGroup>();
    state.SnapTo(1).Subscribe(group);
    state.SetTarget(0);
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_TRUE(group.running());
    state.Snap();
    EXPECT_FALSE(group.running());
}

}  // namespace
