/*
 * Opens the default audio device and lets its thread pull sound from the mixer, which must outlive
 * the speaker.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/muted_stderr.h"

Speaker::Speaker(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = AudioClip::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 512;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* stream, int bytes) {
        // Each frame is two floats, so 4096 bytes hold 512 frames.
        static_cast<Mixer*>(source)->Mix(
            {reinterpret_cast<float2*>(stream), bytes / sizeof(float2)});
    };
    // The muting ends with this statement, so the log line below still reaches standard error.
    if (const MutedStderr muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (device_ == 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}
