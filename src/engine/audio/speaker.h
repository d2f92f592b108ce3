#pragma once

#include <cstdint>

class Mixer;

// Plays the mixer on the machine's audio device. Where there is none, the game goes on in silence.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    ~Speaker();

private:
    uint32_t device_ = 0;
};
