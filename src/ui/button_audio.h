#pragma once

#include "engine/audio/audio_source.h"

namespace Vellmark {

// The interface's audio sources, used in turn. The layout gives it one child with a source.
class UiAudio final : public UniqueComponent {
public:
    // For the town cards.
    AudioClipPtr buttonDown, buttonUp;

    AudioSource& GetAudioSource();
    // Whatever the sound switch says.
    AudioSource& Play(AudioClipPtr clip, float pitch = 1);

    void Start() override;

private:
    int index = 0;
};

}  // namespace Vellmark

namespace Vellmark::Ui {

class ButtonAudio {
public:
    enum class SoundType { disabled, buttonDown, click, all };

    struct AudioData {
        AudioClipPtr clip;
        float pitch = 1;
    };

    class IButtonAudioModifier {
    public:
        virtual ~IButtonAudioModifier() = default;
        virtual void ModifyAudioData(AudioData& audioData, SoundType soundType) const = 0;
    };

    // Plays what the modifiers on and above the node choose; the nearest has the last word.
    static void Play(const Node& button, SoundType soundType);
};

class ButtonAudio_Clip final : public Component, public ButtonAudio::IButtonAudioModifier {
public:
    AudioClipPtr clip;
    ButtonAudio::SoundType soundType = ButtonAudio::SoundType::disabled;

    void ModifyAudioData(ButtonAudio::AudioData& audioData,
                         ButtonAudio::SoundType asked) const override;
};

// Adds a random amount to the pitch, or sets it to one.
class ButtonAudio_Pitch final : public Component, public ButtonAudio::IButtonAudioModifier {
public:
    enum class Mode { Add, Set };

    ButtonAudio::SoundType soundType = ButtonAudio::SoundType::all;
    Mode mode = Mode::Add;
    float min = -0.1f, max = 0.1f;

    void ModifyAudioData(ButtonAudio::AudioData& audioData,
                         ButtonAudio::SoundType asked) const override;
};

}  // namespace Vellmark::Ui
