#pragma once

#include "engine/scene/component.h"

class AudioSource;

namespace Vellmark {

// Lends its children's audio sources in turn, playing or not. The layout gives it the first, which
// it copies.
class AudioSourcePool final : public UniqueComponent {
public:
    static constexpr int kCopies = 15;

    AudioSource& GetAudioSource();

    void Start() override;

private:
    int index = 0;  // of the child lent last
};

}  // namespace Vellmark
