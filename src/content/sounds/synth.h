// Sounds are sums of decaying tones and bands of noise. Times are seconds, frequencies hertz.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Vellmark {

class Synth {
public:
    // One part of a sound. It swells smoothly and then dies away.
    struct Voice {
        float start = 0;
        float level = 1;
        float attack = 0.002f;
        float decay = 0.05f;  // to about a third
        float frequency = 440;
        // The frequency sets out from this multiple of itself, and has come most of the way after
        // `glide`.
        float from = 1;
        float glide = 0.01f;
    };

    // The same seed gives the same sound.
    explicit Synth(float seconds, uint32_t seed = 1);

    void AddTone(const Voice& voice);
    // A band round the voice's frequency, which narrows as `sharpness` rises from 0.5.
    void AddNoise(const Voice& voice, float sharpness = 1);
    // For making variants.
    float Between(float min, float max);

    // Faded out at its end, with its loudest sample at `peak`.
    AudioClipPtr Finish(float peak) const;

private:
    template <class Oscillator>
    void Add(const Voice& voice, Oscillator next);

    std::vector<float> samples_;
    std::minstd_rand random_;
};

}  // namespace Vellmark
