/*
 * Mixes sources of a constant level into a buffer and reads single samples, so that each sample
 * shows gain, speed and fading directly.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

class MixerTest : public testing::Test, public TestEngine {
protected:
    // A steady level that lasts for 1000 samples.
    AudioSource& AddSource(float level) {
        AudioSource& source = root().AddChild().Add<AudioSource>();
        source.clip = std::make_shared<AudioClip>(AudioClip{std::vector(1000, level)});
        return source;
    }

    static std::vector<float2> Record(int samples) {
        std::vector<float2> output(samples);
        Mixer::Instance()->Mix(output);
        return output;
    }
};

TEST_F(MixerTest, PitchIsSpeedAndPlaceIsPanAndVolume) {
    root().AddChild().Add<AudioListener>();
    AudioSource& source = AddSource(0.5f);
    source.pitch = 2;
    source.inWorld = true;
    source.node().SetPosition({2 * source.nearDistance, 0, 0});
    source.Play();
    // At pitch 2 the 1000 samples last for 500, so 490 still sounds and 510 is silent. At twice
    // the near distance the level of 0.5 is halved to 0.25, and it goes to y, the right ear.
    const std::vector<float2> heard = Record(600);
    EXPECT_FLOAT_EQ(heard[490].y, 0.25f);
    EXPECT_LT(heard[490].x, 0.1f);
    EXPECT_EQ(heard[510], float2(0));
}

TEST_F(MixerTest, ManySoundsDoNotClipAndOneCutOffFades) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 16; ++i) sources.push_back(&AddSource(1));
    for (AudioSource* source : sources) source->Play();
    // Sixteen sources at full level would add up to 16.
    EXPECT_LT(Record(10)[5].x, 1);

    // Playing again cuts off the sound that was running. It must fade from its old level, as a
    // jump to zero would be heard as a click.
    for (AudioSource* source : sources) {
        source->volume = 0;
        source->Play();
    }
    const std::vector<float2> heard = Record(512);
    EXPECT_GT(heard.front().x, 0.9f);
    EXPECT_LT(heard.back().x, 0.001f);
}

}  // namespace
