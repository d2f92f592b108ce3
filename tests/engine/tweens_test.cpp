/*
 * Checks tweens by stepping the clock a quarter of a second a frame and reading the numbers they
 * drive. Towards builds a tween that writes its progress, from 0 to 1, into a float and counts its
 * completion; Tweens::Play ties it to a subject, here the address of a float.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

class TweensTest : public testing::Test, public TestEngine {
protected:
    TweensTest() { clock().frameSeconds = 0.25; }

    Tween Towards(float& value, float seconds) {
        return {seconds, [&value](float progress) { value = progress; }, [this] { ++completed; }};
    }

    // Progress starts at 0, so -1 shows that a tween has not run yet.
    float first = -1, second = -1;
    int completed = 0;
};

TEST_F(TweensTest, RunsLinearlyInGameTimeAndCompletesOnce) {
    // At half speed a frame is 0.125 seconds of game time: three make 0.375 of 0.5, which is 0.75.
    Time::SetTimeScale(0.5f);
    Tweens::Play(&first, Towards(first, 0.5f));
    RunFrames(3);
    EXPECT_FLOAT_EQ(first, 0.75f);
    EXPECT_EQ(completed, 0);
    RunFrames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ANewTweenEndsTheSubjectsFormerWithoutCompletingIt) {
    Tweens::Play(&first, Towards(first, 1));
    RunFrames();
    // The subject is the same, though the value driven is another. The former tween stops at 0.25,
    // and its completion is not counted.
    Tweens::Play(&first, Towards(second, 1));
    RunFrames(8);
    EXPECT_FLOAT_EQ(first, 0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, OneStartedOnCompletionBeginsInTheNextFrame) {
    Tween tween = Towards(first, 0.25f);
    tween.onComplete = [this] { Tweens::Play(&first, Towards(second, 0.5f)); };
    Tweens::Play(&first, tween);
    RunFrames();
    EXPECT_EQ(second, -1);
    RunFrames();
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweensTest, BackAndForthNeverCompletes) {
    Tween tween = Towards(first, 0.5f);
    tween.backAndForth = true;
    Tweens::Play(&first, tween);
    // Each frame is half of the way, so progress turns round at 1 and again at 0.
    for (const float expected : {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}) {
        RunFrames();
        EXPECT_FLOAT_EQ(first, expected);
    }
    EXPECT_EQ(completed, 0);
}

}  // namespace
