#pragma once

#include <array>

#include "engine/gfx/resources.h"
#include "engine/math/color.h"

namespace Vellmark::Life {

// The wings take one of these as their tint.
inline constexpr std::array kButterflyColors{Rgb(0xFFD83F), Rgb(0xFF9434), Rgb(0x6FB9FF),
                                             Rgb(0xFFFBEF), Rgb(0xFF92C2)};

// A butterfly looks along z, and its origin is 0.01 above what it sits on.
struct ButterflyPoses {
    ButterflyPoses();

    MeshPtr flap;
    MeshPtr sit;      // with its wings nearly closed
    MeshPtr sitFlap;  // basks, slowly opening and closing them
};

}  // namespace Vellmark::Life
