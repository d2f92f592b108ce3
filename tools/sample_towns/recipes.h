// The thirty sample towns, in the order of the shop's price table.
#pragma once

#include <span>
#include <string_view>

#include "draft.h"

namespace SampleTowns {

// Where the grid runs straight for longest.
inline constexpr Site kSmallChessboard{{39, 115}, -31, true};
inline constexpr Site kWideChessboard{{-25, -124}, -31, true};
inline constexpr Site kEastChessboard{{48, -31}, -14, true};
// Where its lines come nearest to running in circles.
inline constexpr Site kEastRings{{46, 24}}, kNorthRings{{25, 78}}, kSouthRings{{-7, -39}};
inline constexpr Site kWideEastRings{{57, -8}}, kWideWestRings{{-41, -6}};

struct Recipe {
    std::string_view name;
    void (*build)(Draft&);
    Site site;
    // The sun shines along a heading of about 45 in the world; seen from there a town looks flat.
    float pitch = 30, heading = -12;  // of the camera, in degrees, on the town's own axes
};

std::span<const Recipe> Villages();
std::span<const Recipe> Towns();
std::span<const Recipe> Cities();

}  // namespace SampleTowns
