#pragma once

#include <cstdint>

namespace Vellmark {

// A block's kind, and the value of a cell's corner. 0 to 14 are the palette's colours. Town files
// store these numbers.
enum class VoxelType : int8_t {
    Red,
    Green,
    Blue,
    Yellow,
    Color4,
    Color5,
    Color6,
    Color7,
    Color8,
    Color9,
    Color10,
    Color11,
    Color12,
    Color13,
    Color14,
    Ground,  // every block of height 0
    Any,     // in a look-up key, a block of whatever colour
    Water,   // below height 0
    Empty,
};

constexpr int kPaletteColorCount = 15;

constexpr bool IsPaletteColor(VoxelType type) {
    return type >= VoxelType::Red && type <= VoxelType::Color14;
}

}  // namespace Vellmark
