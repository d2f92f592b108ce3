/*
 * Checks each group of generated sounds for at least three variants, of which the first two
 * differ, and each clip for a peak that is loud enough but stays below full scale.
 */
#include "content/sounds/world_sounds.h"

#include <algorithm>
#include <span>

#include <gtest/gtest.h>

namespace {

using namespace Vellmark::WorldSounds;

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(WorldSoundsTest, EachHasVariantsThatSwellFromSilenceAndReturnToIt) {
    for (const auto& variants : {Pops(), Splashes(), Clatters(), Plips(), WingFlaps()}) {
        ASSERT_GE(variants.size(), 3u);
        EXPECT_NE(variants[0]->samples, variants[1]->samples);
        for (const AudioClipPtr& clip : variants) {
            const std::span samples(clip->samples);
            EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return std::abs(s) < 0.95f; }));
            EXPECT_GT(PeakOf(samples), 0.2f);
            // A clip that starts or stops away from zero is heard as a click.
            EXPECT_LT(PeakOf(samples.first(4)), 0.01f);
            EXPECT_LT(PeakOf(samples.last(samples.size() / 10)), 0.01f);
        }
    }
}

}  // namespace
