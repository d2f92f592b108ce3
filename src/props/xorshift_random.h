#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "core/bitwise.h"
#include "engine/math/vectors.h"

namespace Vellmark {

// The generator behind all variation of props. Seeded from a position, it gives the same town the
// same props.
class XorshiftRandom {
public:
    explicit XorshiftRandom(uint32_t seed) : state_(seed) { Next(); }

    // Equal for equal positions, whatever the signs of their zeros.
    static int32_t Hash(float3 position) {
        const auto bits = [](float value) {
            return value == 0 ? 0 : std::bit_cast<int32_t>(value);
        };
        return bits(position.x) ^ bits(position.y) << 2 ^ bits(position.z) >> 2;
    }

    // From 0 to just under 1.
    float NextFloat() { return std::bit_cast<float>(kBitsOfOne | Next() >> 9) - 1; }
    float NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }
    float3 NextFloat3(float3 min, float3 max) {
        return {NextFloat(min.x, max.x), NextFloat(min.y, max.y), NextFloat(min.z, max.z)};
    }
    // From 0 to `max` - 1.
    int NextInt(int max) { return static_cast<int>(int64_t{Next()} * max >> 32); }
    bool NextBool() { return Next() & 1; }

private:
    static constexpr uint32_t kBitsOfOne = 0x3F800000;

    // Returns the state before the step.
    uint32_t Next() { return std::exchange(state_, Qz::Utils::Bitwise::Xorshift(state_)); }

    uint32_t state_;
};

}  // namespace Vellmark
