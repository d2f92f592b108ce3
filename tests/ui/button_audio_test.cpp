/*
 * Checks the two button sound modifiers, one for the clip and one for the pitch, by running both
 * over the same audio data for each row of a table. The row gives the filter, the sound asked for
 * and whether the modifiers act, and data they leave alone must come out as it went in.
 */
#include "ui/button_audio.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

using namespace Vellmark::Ui;
using Sound = ButtonAudio::SoundType;

// Each modifier of the table acts only on the sounds that its filter names: a clip replaces the
// one chosen before it, a pitch adds to the one made before it or replaces it.
TEST(ButtonAudioTest, EachModifierActsOnTheSoundsItsFilterNames) {
    TestEngine engine;
    const auto before = std::make_shared<AudioClip>(), chosen = std::make_shared<AudioClip>();
    auto& clip = engine.root().AddChild().Add<ButtonAudio_Clip>();
    auto& pitch = engine.root().AddChild().Add<ButtonAudio_Pitch>();
    // The defaults are read before the lines below overwrite them.
    EXPECT_EQ(clip.soundType, Sound::disabled);
    EXPECT_EQ(pitch.soundType, Sound::all);
    EXPECT_EQ(pitch.mode, ButtonAudio_Pitch::Mode::Add);
    EXPECT_EQ(pitch.min, -0.1f);
    EXPECT_EQ(pitch.max, 0.1f);
    clip.clip = chosen;
    // With equal bounds the pitch is fixed, so the results are exact: Add gives 1.5 + 0.25 = 1.75
    // and Set gives 0.25.
    pitch.min = pitch.max = 0.25f;

    struct Case {
        Sound filter, asked;
        ButtonAudio_Pitch::Mode mode;
        bool acts;
        float pitch;  // when it acts
    };
    using Mode = ButtonAudio_Pitch::Mode;
    // disabled is a filter like the others and matches a request for disabled, while all matches
    // that too.
    const Case cases[] = {
        {Sound::disabled, Sound::disabled, Mode::Add, true, 1.75f},
        {Sound::disabled, Sound::buttonDown, Mode::Add, false, 0},
        {Sound::disabled, Sound::click, Mode::Add, false, 0},
        {Sound::buttonDown, Sound::buttonDown, Mode::Set, true, 0.25f},
        {Sound::buttonDown, Sound::click, Mode::Set, false, 0},
        {Sound::click, Sound::click, Mode::Add, true, 1.75f},
        {Sound::click, Sound::disabled, Mode::Add, false, 0},
        {Sound::all, Sound::disabled, Mode::Set, true, 0.25f},
        {Sound::all, Sound::buttonDown, Mode::Add, true, 1.75f},
        {Sound::all, Sound::click, Mode::Set, true, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("filter {}, asked {}", static_cast<int>(c.filter),
                                 static_cast<int>(c.asked)));
        clip.soundType = pitch.soundType = c.filter;
        pitch.mode = c.mode;
        // Fresh data for each row keeps an added pitch from piling up.
        ButtonAudio::AudioData data{before, 1.5f};
        clip.ModifyAudioData(data, c.asked);
        pitch.ModifyAudioData(data, c.asked);
        EXPECT_EQ(data.clip, c.acts ? chosen : before);
        EXPECT_FLOAT_EQ(data.pitch, c.acts ? c.pitch : 1.5f);
    }
}

}  // namespace
