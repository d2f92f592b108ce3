#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;  // one channel, -1 to 1
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Plays one sound at a time. The fields and the node's position are read by Play.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;      // the speed of playing
    float stereoPan = 0;  // -1 left to 1 right
    // A sound in the world comes from its side of the listener and fades beyond `nearDistance`.
    bool inWorld = false;
    float nearDistance = 20;

    // Cuts off what this source was playing.
    void Play();
};

// The ears. The one enabled last hears.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
