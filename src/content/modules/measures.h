// The measurements that the parts of a building, and the props on them, agree on. They are in
// steps of a mesh's coordinates, 254 to a cell, from the cell's centre. Walls stand on the centre
// planes, so an "out" is a distance in front of a wall; height 0 is the floor between two storeys.
#pragma once

namespace Vellmark::Architecture {

inline constexpr float kCell = 254;
inline constexpr float kHalf = 127;

// Quays. The water line is in the cell of level 0, the rest in that of level 1.
inline constexpr float kWaterY = 25;
inline constexpr float kPavementY = -25;  // lawns too; it is where the pointer meets the block
inline constexpr float kQuayWallOut = 22;
inline constexpr float kCopingOut = 28;  // the coping reaches from 0 to here
inline constexpr float kCopingY = kPavementY + 4;
inline constexpr float kQuayRounding = 28;  // the radius of a corner at out 0
inline constexpr float kRailingOut = 15;
inline constexpr float kRailingY = kCopingY + 62;

// A path runs between a lawn and the walls round it.
inline constexpr float kPathWidth = 40;
inline constexpr float kPathY = kPavementY + 4;

// Walls.
inline constexpr float kCornerEasing = 18;  // how far from a corner a wall starts to turn
inline constexpr float kPlinthOut = 5;
inline constexpr float kPlinthY = 10;
inline constexpr float kCorniceY = -40;  // its lower edge

// Roofs. Their slopes start at height 0 over the wall and end over the block's centre.
inline constexpr float kApexY = 116;
inline constexpr float kRidgeY = 126;     // the top of the capping
inline constexpr float kLeanToRise = 48;  // to the block's centre, and as much again to the wall
inline constexpr float kEaveOut = 28;
inline constexpr float kEaveY = -17;
inline constexpr float kVergeOut = 18;  // how far a roof reaches past its gable

// Terraces, whose floor is at height 0.
inline constexpr float kParapetWidth = 16;
inline constexpr float kParapetY = 44;

// Under an overhang.
inline constexpr float kBeamY = -12;     // the lower edge of the beam round it
inline constexpr float kSpringY = -118;  // where an arch leaves its wall
inline constexpr float kPostRadius = 11;

}  // namespace Vellmark::Architecture
