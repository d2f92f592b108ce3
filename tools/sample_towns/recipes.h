// The thirty sample towns, in the order of the shop's price table.
#pragma once

#include <span>
#include <string_view>

#include "draft.h"

namespace SampleTowns {

struct Recipe {
    std::string_view name;
    void (*build)(Draft&);
    float2 centre;                   // on the chart: the grid there lends the town its grain
    float pitch = 30, heading = 10;  // of the camera, in degrees
};

std::span<const Recipe> Villages();
std::span<const Recipe> Towns();
std::span<const Recipe> Cities();

}  // namespace SampleTowns
