#pragma once

#include <array>

#include "engine/math/vectors.h"

namespace Qz::Utils::Intersections {

// Of the cube from -1 to 1.
inline constexpr std::array<float3, 8> corners{{{1, 1, 1},
                                                {1, 1, -1},
                                                {1, -1, 1},
                                                {1, -1, -1},
                                                {-1, 1, 1},
                                                {-1, 1, -1},
                                                {-1, -1, 1},
                                                {-1, -1, -1}}};

// Each box is the image of that cube under its matrix. Touching counts as overlap.
bool OrientedBoxOrientedBox(const float4x4& box0, const float4x4& box1);

}  // namespace Qz::Utils::Intersections
