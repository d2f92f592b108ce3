/*
 * Synthesizes the sounds of the interface: a Synth of a given length collects tones and noise, and
 * Finish makes the clip at the given peak. Both button ticks share one recipe and differ in note
 * and peak.
 */
#include "content/sounds/interface_sounds.h"

#include "content/sounds/synth.h"

namespace Vellmark {
namespace {

AudioClipPtr WoodenTick(float note, float peak) {
    Synth synth(0.07f);
    synth.AddTone({.decay = 0.012f, .frequency = note});
    // An overtone at 2.45 times the note is no whole multiple, which makes a knock rather than a
    // clear pitch. It fades twice as fast as the note.
    synth.AddTone({.level = 0.35f, .decay = 0.006f, .frequency = 2.45f * note});
    synth.AddNoise({.level = 0.15f, .decay = 0.003f, .frequency = 4 * note});
    return synth.Finish(peak);
}

}  // namespace

AudioClipPtr MakeButtonDownSound() {
    return WoodenTick(587, 0.14f);
}

AudioClipPtr MakeButtonClickSound() {
    return WoodenTick(880, 0.2f);
}

AudioClipPtr MakeButtonDisabledSound() {
    Synth synth(0.11f);
    synth.AddTone({.attack = 0.004f, .decay = 0.022f, .frequency = 220, .from = 1.3f});
    return synth.Finish(0.18f);
}

AudioClipPtr MakeLoadingNote() {
    constexpr float kNote = 523;
    Synth synth(1.1f);
    synth.AddTone({.decay = 0.3f, .frequency = kNote});
    // It beats slowly against the first, which keeps the note alive as it fades.
    synth.AddTone({.level = 0.3f, .decay = 0.35f, .frequency = 1.004f * kNote});
    synth.AddTone({.level = 0.25f, .decay = 0.16f, .frequency = 2 * kNote});
    synth.AddTone({.level = 0.1f, .decay = 0.08f, .frequency = 3.01f * kNote});
    synth.AddTone({.level = 0.05f, .decay = 0.04f, .frequency = 4.2f * kNote});
    return synth.Finish(0.22f);
}

}  // namespace Vellmark
