/*
 * Mixes playing sounds into stereo frames. Play turns a source into a voice with a fixed gain and
 * pitch, so later changes to the source or its place do not reach a sound already playing. Mix,
 * usually on the audio thread, advances the voices and drops the finished ones; the mutex guards
 * the voices that both sides touch.
 */
#include "engine/audio/mixer.h"

#include "engine/scene/node.h"

namespace {

// A sound that stopped dead would click, so one that is cut off dies away in about 5 ms.
constexpr float kCutOffDecay = 0.97f;
// At 0 or below a voice would never reach its end.
constexpr float kMinPitch = 0.01f;
constexpr float kWidestWorldPan = 0.7f;

// Leaves quiet samples alone and bends loud ones towards full scale.
float Limit(float sample) {
    // Loud samples approach 0.7 + 0.29 = 0.99 but never pass it. A sample of 1 comes out at about
    // 0.925.
    constexpr float kKnee = 0.7f, kHeadroom = 0.29f;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

void Mixer::Voice::AddTo(std::span<float2> output) {
    for (float2& frame : output) {
        if (ended()) return;
        const auto index = static_cast<size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        // Blends two neighbouring samples: position 1.5 is halfway between samples 1 and 2.
        // ended() guarantees that the second one exists.
        frame += gain * Lerp(clip->samples[index], clip->samples[index + 1], fraction);
        position += pitch;
        if (cutOff) gain *= kCutOffDecay;
    }
}

void Mixer::Mix(std::span<float2> output) {
    std::fill(output.begin(), output.end(), float2(0));
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) voice.AddTo(output);
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended() || voice.cutOff; });
    for (float2& frame : output) frame = {Limit(frame.x), Limit(frame.y)};
}

void Mixer::Play(const AudioSource& source) {
    // Worked out before locking, which keeps the audio thread's wait short.
    const float2 gain = GainOf(source);
    const std::lock_guard lock(mutex_);
    // Without a device nothing is ever mixed, and unheard voices must not pile up.
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && v.position == 0; });
    for (Voice& voice : voices_) voice.cutOff |= voice.source == &source;
    voices_.push_back({&source, source.clip, gain, std::max(source.pitch, kMinPitch)});
}

float2 Mixer::GainOf(const AudioSource& source) const {
    float volume = Clamp01(source.volume);
    float pan = source.stereoPan;
    if (source.inWorld && !listeners_.empty()) {
        const float3 place =
            listeners_.back()->node().InverseTransformPoint(source.node().position());
        // Full volume up to nearDistance, then falling with distance: with 20, a sound 40 away has
        // half.
        volume *= source.nearDistance / std::max(glm::length(place), source.nearDistance);
        pan += Normalized(place).x * kWidestWorldPan;
    }
    return volume * float2(Clamp01(1 - pan), Clamp01(1 + pan));
}

void AudioSource::Play() {
    // Without a clip, an earlier sound plays on.
    if (clip) Mixer::Instance()->Play(*this);
}

void AudioListener::OnEnable() {
    Mixer::Instance()->listeners_.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Mixer::Instance()->listeners_, this);
}
