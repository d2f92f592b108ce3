#include "content/sounds/interface_sounds.h"

#include "content/sounds/synth.h"

namespace Vellmark {
namespace {

constexpr Synth::Mode kWoodBlock[] = {{1, 1, 0.012f}, {2.45f, 0.35f, 0.006f}, {4.1f, 0.12f, 0.003f}};
constexpr Synth::Mode kFelt[] = {{1, 1, 0.022f}, {1.9f, 0.25f, 0.01f}};
// The second mode beats slowly against the first, which keeps the note alive as it fades.
constexpr Synth::Mode kBell[] = {
    {1, 1, 0.3f}, {1.004f, 0.3f, 0.4f}, {2, 0.25f, 0.16f}, {3.01f, 0.1f, 0.08f}, {4.2f, 0.05f, 0.04f}};

AudioClipPtr Strike(std::span<const Synth::Mode> modes, float hertz, float length, float peak) {
    return Synth::Render(length, peak,
                         [=](float seconds) { return Synth::Ring(modes, hertz, seconds); });
}

}  // namespace

AudioClipPtr MakeButtonDownSound() {
    return Strike(kWoodBlock, 587, 0.07f, 0.14f);
}

AudioClipPtr MakeButtonClickSound() {
    return Strike(kWoodBlock, 880, 0.07f, 0.2f);
}

AudioClipPtr MakeButtonDisabledSound() {
    return Strike(kFelt, 220, 0.11f, 0.18f);
}

AudioClipPtr MakeLoadingNote() {
    return Strike(kBell, 523, 1.1f, 0.22f);
}

}  // namespace Vellmark
