#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

namespace Vellmark {

// One byte for each corner of a cell: either what stands there (a VoxelType), or a corner index,
// which makes the cube a permutation. Corners 0 to 3 are the lower ring, at (-x, -z), (+x, -z),
// (+x, +z) and (-x, +z); corner i + 4 stands above corner i.
class ByteQube {
public:
    static constexpr int kCornerCount = 8;

    constexpr ByteQube() = default;
    constexpr explicit ByteQube(uint8_t value) { bytes_.fill(value); }
    constexpr ByteQube(uint8_t v0, uint8_t v1, uint8_t v2, uint8_t v3, uint8_t v4, uint8_t v5,
                       uint8_t v6, uint8_t v7)
        : bytes_{v0, v1, v2, v3, v4, v5, v6, v7} {}

    // Both throw std::out_of_range.
    constexpr uint8_t& operator[](int corner) { return bytes_.at(corner); }
    constexpr uint8_t operator[](int corner) const { return bytes_.at(corner); }
    constexpr auto begin() const { return bytes_.begin(); }
    constexpr auto end() const { return bytes_.end(); }

    // Corner i of the result takes this cube's corner `orientation[i]`.
    constexpr ByteQube GetOriented(const ByteQube& orientation) const {
        ByteQube oriented;
        for (int i = 0; i < kCornerCount; ++i) oriented[i] = (*this)[orientation[i]];
        return oriented;
    }

    // The bytes as digits of base 127, wrapped to 32 bits, with the sign bit flipped. The hash.
    constexpr int32_t cost() const {
        uint32_t sum = 0;
        for (int i = kCornerCount - 1; i >= 0; --i) sum = sum * 127 + bytes_[i];
        return static_cast<int32_t>(sum ^ 0x80000000u);
    }

    constexpr bool operator==(const ByteQube& other) const {
        return std::bit_cast<uint64_t>(bytes_) == std::bit_cast<uint64_t>(other.bytes_);
    }

private:
    std::array<uint8_t, kCornerCount> bytes_{};
};

}  // namespace Vellmark

template <>
struct std::hash<Vellmark::ByteQube> {
    size_t operator()(const Vellmark::ByteQube& qube) const noexcept {
        return static_cast<uint32_t>(qube.cost());
    }
};
