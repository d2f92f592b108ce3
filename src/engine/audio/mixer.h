#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/sole_instance.h"
#include "engine/math/vectors.h"

// Adds up the sounds that are playing. The audio device's thread calls Mix; so may a test, to
// record.
class Mixer : public SoleInstance<Mixer> {
public:
    // Fills `output` with the next samples, left and right, at AudioClip::kSampleRate. However many
    // sounds play, they stay within -1 to 1.
    void Mix(std::span<float2> output);

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Voice {
        const AudioSource* source;  // only ever compared
        AudioClipPtr clip;
        float2 gain;
        float pitch;
        double position = 0;
        bool cutOff = false;

        void AddTo(std::span<float2> output);
        bool ended() const { return position + 1 >= static_cast<double>(clip->samples.size()); }
    };

    void Play(const AudioSource& source);
    float2 GainOf(const AudioSource& source) const;

    std::vector<const AudioListener*> listeners_;
    std::mutex mutex_;  // over the voices
    std::vector<Voice> voices_;
};
