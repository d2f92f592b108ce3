/*
 * Draws every random value from one shared generator, so a seed fixes the sequence for all callers
 * together.
 */
#include "engine/math/random.h"

#include <random>

#include <glm/gtc/noise.hpp>

namespace {

std::mt19937 generator;

}  // namespace

void Random::Seed(uint32_t seed) {
    generator.seed(seed);
}

float Random::value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(generator() >> 8) / (1 << 24);
}

float Random::Range(float min, float max) {
    return Lerp(min, max, value());
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    // Scales 32 random bits to the span: for 1 to 7 the span is 6, and a draw of 2^31 gives 1 + 3
    // = 4.
    return static_cast<int>(min + static_cast<int64_t>(generator() * span >> 32));
}

float2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly by area: a value of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    return float2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

float3 Random::onUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

float3 Random::insideUnitSphere() {
    const float radius = std::cbrt(value());
    return onUnitSphere() * radius;
}

float PerlinNoise(float x, float y) {
    return glm::perlin(float2(x, y)) * 0.5f + 0.5f;
}
