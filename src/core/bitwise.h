// Bit indices count modulo 32, and those from 8 to 31 name no bit of a byte.
#pragma once

#include <cstdint>

namespace Qz::Utils::Bitwise {

constexpr bool IsBitSet(uint8_t byte, int index) {
    return (byte & 1u << (index & 31)) != 0;
}

constexpr void SetBit(uint8_t& byte, int index, bool value) {
    const uint32_t bit = 1u << (index & 31);
    byte = static_cast<uint8_t>(value ? byte | bit : byte & ~bit);
}

constexpr uint8_t GetByte(bool bit0, bool bit1, bool bit2, bool bit3, bool bit4, bool bit5,
                          bool bit6, bool bit7) {
    return bit0 | bit1 << 1 | bit2 << 2 | bit3 << 3 | bit4 << 4 | bit5 << 5 | bit6 << 6 | bit7 << 7;
}

// One step of Marsaglia's generator. Saved towns depend on it, through the grid.
constexpr uint32_t Xorshift(uint32_t state) {
    state ^= state << 13;
    state ^= state >> 17;
    return state ^ state << 5;
}

}  // namespace Qz::Utils::Bitwise
