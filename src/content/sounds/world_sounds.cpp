/*
 * Synthesises short clips for events in the world. Each maker fills one Synth with overlapping
 * tones and noises, takes its varied numbers from the generator inside it, and ends with Finish.
 * That step scales the whole mix to a fixed peak, so the levels of the voices matter only relative
 * to one another. The public functions pass a maker to Variants, which runs it once for each seed,
 * and they synthesise everything anew on each call.
 */
#include "content/sounds/world_sounds.h"

#include "content/sounds/synth.h"

namespace Vellmark::WorldSounds {
namespace {

// Seeds run from 1 to `count`, so a larger count adds clips at the end and leaves the earlier ones
// as they were.
std::vector<AudioClipPtr> Variants(uint32_t count, AudioClipPtr (*make)(uint32_t seed)) {
    std::vector<AudioClipPtr> clips;
    for (uint32_t seed = 1; seed <= count; ++seed) clips.push_back(make(seed));
    return clips;
}

// A bubble's note rises as it nears the surface; a larger one is lower and rings for longer.
void AddBubble(Synth& synth, float start, float frequency, float level) {
    // 0.046 s at 400 Hz, but 0.016 s at 1600 Hz.
    const float decay = 0.006f + 16 / frequency;
    // The pitch sets out from 0.55 * 1.5 = 0.825 of `frequency` and heads for 1.5 times it. The
    // glide is twice as long as the decay, so the note is still rising as it dies away.
    synth.AddTone({.start = start,
                   .level = level,
                   .attack = 0.003f,
                   .decay = decay,
                   .frequency = frequency * 1.5f,
                   .from = 0.55f,
                   .glide = 2 * decay});
}

// A hollow wooden bar under a soft mallet. The overtones carry it when it is played low.
AudioClipPtr Pop(uint32_t seed) {
    constexpr float kNote = 415;
    Synth synth(0.24f, seed);
    // This part keeps the default level of 1, against which the others are set. The seed changes
    // how far below the note the pitch starts, not where it settles.
    synth.AddTone({.attack = 0.003f,
                   .decay = synth.Between(0.034f, 0.042f),
                   .frequency = kNote,
                   .from = synth.Between(0.55f, 0.7f),
                   .glide = 0.005f});
    synth.AddTone({.level = synth.Between(0.16f, 0.26f), .decay = 0.022f, .frequency = 2 * kNote});
    synth.AddTone({.level = synth.Between(0.12f, 0.2f),
                   .decay = 0.011f,
                   .frequency = synth.Between(3.85f, 4.1f) * kNote});
    synth.AddTone({.level = 0.22f, .attack = 0.004f, .decay = 0.018f, .frequency = kNote / 2});
    synth.AddNoise({.level = 0.16f, .decay = 0.004f, .frequency = synth.Between(1300, 1900)}, 1.2f);
    return synth.Finish(0.9f);
}

// The plunge, the spray that it throws up, and the drops coming down again.
AudioClipPtr Splash(uint32_t seed) {
    constexpr int kDrops = 12;
    Synth synth(0.56f, seed);
    AddBubble(synth, 0.004f, synth.Between(330, 420), 0.7f);
    synth.AddNoise({.level = 0.6f,
                    .attack = 0.012f,
                    .decay = 0.04f,
                    .frequency = 900,
                    .from = 2.2f,
                    .glide = 0.03f});
    synth.AddNoise({.start = 0.02f,
                    .level = 0.3f,
                    .attack = 0.06f,
                    .decay = 0.1f,
                    .frequency = synth.Between(3400, 4200),
                    .from = 0.6f,
                    .glide = 0.12f},
                   0.9f);
    for (int drop = 0; drop < kDrops; ++drop) {
        // One drop falls at random within each twelfth of the span, so they are uneven but never
        // leave a long hole. Drop 6 with a draw of 0.5 has a share of 0.54: it starts at 0.245 s
        // with a level of 0.17.
        const float share = (static_cast<float>(drop) + synth.Between(0, 1)) / kDrops;
        AddBubble(synth, 0.05f + 0.36f * share, synth.Between(900, 2600), 0.3f - 0.24f * share);
    }
    return synth.Finish(0.3f);
}

// A chip of tile that lands and skips twice.
AudioClipPtr Clatter(uint32_t seed) {
    Synth synth(0.17f, seed);
    const float note = synth.Between(1050, 1500);
    float start = 0, gap = synth.Between(0.04f, 0.06f);
    for (const float level : {1.0f, 0.42f, 0.18f}) {
        // Filled by position, so this depends on the order of the fields in Voice: start, level,
        // attack, decay, frequency. The pitch does not glide, since `from` stays at 1.
        Synth::Voice knock{start, level, 0.0015f, 0.008f, note * synth.Between(0.96f, 1.04f)};
        synth.AddTone(knock);
        knock = {start, level * 0.45f, 0.0015f, 0.004f, note * synth.Between(1.6f, 2.4f)};
        synth.AddTone(knock);
        synth.AddNoise(knock, 1.5f);
        start += gap;
        // A first gap of 0.05 s puts the knocks at 0, 0.05 and 0.0825 s.
        gap *= 0.65f;
    }
    return synth.Finish(0.9f);
}

AudioClipPtr Plip(uint32_t seed) {
    Synth synth(0.2f, seed);
    AddBubble(synth, 0.002f, synth.Between(750, 1150), 1);
    AddBubble(synth, synth.Between(0.05f, 0.08f), synth.Between(1400, 1900), 0.2f);
    synth.AddNoise({.level = 0.12f, .attack = 0.004f, .decay = 0.016f, .frequency = 2800});
    return synth.Finish(0.7f);
}

// Each beat is a push of air and a rustle of feathers. They slow and fade as the bird gets away.
AudioClipPtr WingFlap(uint32_t seed) {
    Synth synth(0.8f, seed);
    float start = 0, gap = synth.Between(0.085f, 0.1f);
    for (const float level : {0.75f, 1.0f, 0.8f, 0.55f, 0.33f, 0.17f}) {
        synth.AddNoise({.start = start,
                        .level = level,
                        .attack = 0.022f,
                        .decay = 0.017f,
                        .frequency = synth.Between(330, 430),
                        .from = 2,
                        .glide = 0.025f},
                       0.9f);
        synth.AddNoise({.start = start + 0.008f,
                        .level = 0.3f * level,
                        .attack = 0.014f,
                        .decay = 0.014f,
                        .frequency = synth.Between(1700, 2300)},
                       0.8f);
        start += gap;
        // A first gap of 0.1 s puts the last beat at 0.587 s, just before Finish begins its fade
        // at 0.64 s, four fifths of the way through the clip.
        gap *= 1.08f;
    }
    return synth.Finish(0.24f);
}

}  // namespace

std::vector<AudioClipPtr> Pops() {
    return Variants(4, Pop);
}

std::vector<AudioClipPtr> Splashes() {
    return Variants(3, Splash);
}

std::vector<AudioClipPtr> Clatters() {
    return Variants(4, Clatter);
}

std::vector<AudioClipPtr> Plips() {
    return Variants(4, Plip);
}

std::vector<AudioClipPtr> WingFlaps() {
    return Variants(3, WingFlap);
}

}  // namespace Vellmark::WorldSounds
