#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vectors.h"

namespace Vellmark {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kInaudible = 1e-4f;
constexpr float kFadeShare = 0.2f;

float Ease(float t) {
    return glm::smoothstep(0.0f, 1.0f, t);
}

// What is left after one sample of something that falls to 1/e in `seconds`.
float DecayPerSample(float seconds) {
    return std::exp(-1 / (seconds * kRate));
}

// A state-variable filter in the form that stays stable however it is tuned.
class BandPass {
public:
    // `step` is the centre frequency in radians a sample.
    float Filter(float input, float step, float damping) {
        const float gain = step / 2;
        const float band = (band_ + gain * (input - low_)) / (1 + gain * (gain + damping));
        band_ = 2 * band - band_;
        low_ += 2 * gain * band;
        return band * damping;
    }

private:
    float band_ = 0, low_ = 0;
};

}  // namespace

Synth::Synth(float seconds, uint32_t seed)
    : samples_(static_cast<size_t>(seconds * kRate)), random_(seed) {
    // The first draws from neighbouring seeds are alike.
    random_.discard(3);
}

// `next` gives the oscillator's next sample, for a frequency in radians a sample.
template <class Oscillator>
void Synth::Add(const Voice& voice, Oscillator next) {
    const float step = 2 * kPi * voice.frequency / kRate;
    const float decay = DecayPerSample(voice.decay), glide = DecayPerSample(voice.glide);
    const float rise = 1 / (voice.attack * kRate);
    float swell = 0, left = 1, detune = voice.from - 1;
    for (auto i = static_cast<size_t>(voice.start * kRate); i < samples_.size(); ++i) {
        samples_[i] += voice.level * Ease(swell) * left * next(step * (1 + detune));
        swell += rise;
        if (swell > 1) left *= decay;
        if (left < kInaudible) return;
        detune = std::abs(detune) > kInaudible ? detune * glide : 0;
    }
}

void Synth::AddTone(const Voice& voice) {
    Add(voice, [phase = 0.0f](float step) mutable {
        phase += phase > kPi ? step - 2 * kPi : step;
        return std::sin(phase);
    });
}

void Synth::AddNoise(const Voice& voice, float sharpness) {
    // Makes up for what the filters take away, so that noise is about as loud as a tone.
    const float gain = std::sqrt(sharpness * kRate / voice.frequency) / 2;
    BandPass first, second;
    Add(voice, [&, damping = 1 / sharpness](float step) {
        return gain * second.Filter(first.Filter(Between(-1, 1), step, damping), step, damping);
    });
}

float Synth::Between(float min, float max) {
    return Lerp(min, max, static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

AudioClipPtr Synth::Finish(float peak) const {
    auto clip = std::make_shared<AudioClip>(AudioClip{samples_});
    std::vector<float>& samples = clip->samples;
    const float fadeLength = kFadeShare * static_cast<float>(samples.size());
    float loudest = kInaudible;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= Ease(static_cast<float>(samples.size() - 1 - i) / fadeLength);
        loudest = std::max(loudest, std::abs(samples[i]));
    }
    for (float& sample : samples) sample *= peak / loudest;
    return clip;
}

}  // namespace Vellmark
