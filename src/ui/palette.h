#pragma once

#include <array>

#include "engine/math/color.h"

namespace Vellmark {

// The colours of the blocks, by VoxelType.
struct Palette {
    std::array<Color32, 32> voxelColors;
};

}  // namespace Vellmark
