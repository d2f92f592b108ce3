// Fractions in single bytes. Braces with integers give the raw bytes; floats are encoded, rounding
// halves to even and clamping to what the byte holds.
#pragma once

#include <algorithm>
#include <concepts>

#include "engine/math/vectors.h"

namespace Qz::Utils {

// 0 to 255/256.
struct ByteFloat {
    static constexpr uint8_t max = 255;
    // The factor is 256 although the largest byte is 255, so 0.5 becomes 128 and comes back as
    // exactly 0.5. A full 1.0 would need 256, is clamped to 255 and comes back as 0.99609375.
    static constexpr int factor = 256;

    uint8_t value = 0;

    // Dividing by a power of two is exact in a float, so decoding a byte and encoding it again
    // gives the same byte.
    static constexpr float ByteToFloat(uint8_t byte) { return byte * (1.0f / factor); }
    // The clamp comes before the cast, so a negative input gives 0 and a large one 255 instead of
    // wrapping round.
    static uint8_t FloatToByte(float f) {
        return static_cast<uint8_t>(RoundToInt(std::clamp<float>(f * factor, 0, max)));
    }

    constexpr ByteFloat() = default;
    explicit ByteFloat(float f) : value(FloatToByte(f)) {}
    constexpr explicit operator float() const { return ByteToFloat(value); }
    bool operator==(const ByteFloat&) const = default;
};

struct ByteFloat2 {
    uint8_t x = 0, y = 0;

    constexpr ByteFloat2() = default;
    // Integers are stored unscaled: (1, 0) gives the bytes 1 and 0, while (1.0f, 0.0f) gives 255
    // and 0. Both arguments must have the same integer type for this overload to be chosen.
    template <std::integral Byte>
    constexpr ByteFloat2(Byte x, Byte y) : x(x), y(y) {}
    ByteFloat2(float fx, float fy) : x(ByteFloat::FloatToByte(fx)), y(ByteFloat::FloatToByte(fy)) {}
    explicit ByteFloat2(float2 f) : ByteFloat2(f.x, f.y) {}

    explicit operator float2() const {
        return {ByteFloat::ByteToFloat(x), ByteFloat::ByteToFloat(y)};
    }
    bool operator==(const ByteFloat2&) const = default;
};

struct ByteFloat3 {
    uint8_t x = 0, y = 0, z = 0;

    constexpr ByteFloat3() = default;
    template <std::integral Byte>
    constexpr ByteFloat3(Byte x, Byte y, Byte z) : x(x), y(y), z(z) {}
    ByteFloat3(float fx, float fy, float fz)
        : x(ByteFloat::FloatToByte(fx)),
          y(ByteFloat::FloatToByte(fy)),
          z(ByteFloat::FloatToByte(fz)) {}
    explicit ByteFloat3(float3 f) : ByteFloat3(f.x, f.y, f.z) {}

    explicit operator float3() const {
        return {ByteFloat::ByteToFloat(x), ByteFloat::ByteToFloat(y), ByteFloat::ByteToFloat(z)};
    }
    bool operator==(const ByteFloat3&) const = default;
};

// -0.5 to 0.5, as -127 to 127.
struct SbyteFloat3 {
    // Twice 127, so that -0.5 and 0.5 land on -127 and 127 and zero stays exact. For example, 0.25
    // scales to 63.5, is stored as 64 and reads back as about 0.252.
    static constexpr int max = 254;
    static constexpr float maxf = max;

    int8_t x = 0, y = 0, z = 0;

    constexpr SbyteFloat3() = default;
    template <std::integral Byte>
    constexpr SbyteFloat3(Byte x, Byte y, Byte z) : x(x), y(y), z(z) {}
    // Takes raw bytes, not fractions; a value outside -128 to 127 wraps when narrowed.
    constexpr explicit SbyteFloat3(int3 bytes) : SbyteFloat3(bytes.x, bytes.y, bytes.z) {}
    SbyteFloat3(float fx, float fy, float fz) : x(Encode(fx)), y(Encode(fy)), z(Encode(fz)) {}
    explicit SbyteFloat3(float3 f) : SbyteFloat3(f.x, f.y, f.z) {}

    // Multiplying by the reciprocal would differ in the last bit.
    explicit operator float3() const { return {x / maxf, y / maxf, z / maxf}; }
    explicit operator int3() const { return {x, y, z}; }
    bool operator==(const SbyteFloat3&) const = default;

private:
    static int8_t Encode(float f) {
        return static_cast<int8_t>(RoundToInt(std::clamp(f, -0.5f, 0.5f) * maxf));
    }
};

}  // namespace Qz::Utils
