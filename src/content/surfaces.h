// What a vertex of a house or a prop is made of. Its first texture coordinates say so:
//
//     u   whole part: the block type, added by whoever builds or colours the mesh
//         fraction:   the surface, and how much shade is baked into the vertex
//     v   fraction:   how far along its face the vertex lies, for tiles, masonry and boards
//
// There is no atlas to unwrap onto. Courses of tiles and stones follow the world's height, and
// flat patterns lie in world space, so all of them run on over seams however a cell is turned,
// mirrored or bent. The three vertices of a triangle must name one surface.
#pragma once

#include <cstdint>

#include "engine/math/vectors.h"

namespace Vellmark {

enum class Surface : uint8_t {
    // In the colour of the block.
    Plaster = 1,
    PalePlaster,  // cornices and bands
    DarkPlaster,  // plinths
    BlockPaint,   // without a pattern: awnings, laundry
    DeepPaint,    // a rich, dark shade: doors and shutters

    // In the colour of the block's roof; on a ground block, stone.
    RoofTiles,  // needs `along`
    LowTiles,   // the same, for a roof of half the pitch
    Ridge,      // also the edges of eaves
    Terrace,    // a flat roof

    // The same on every block.
    Trim,     // off-white: frames, copings, columns
    Masonry,  // upright stonework, weedy near the water; needs `along`
    Brick,    // chimneys; needs `along`
    Stone,    // dressed, without joints: kerbs, steps, plinths
    Paving,   // level cobbles
    Lawn,
    Soil,
    Wood,
    DarkWood,
    Boards,  // upright planks; needs `along`
    Iron,
    Copper,  // weathered green
    Brass,
    Glass,  // dark, with the sky in it
    Lamp,   // glows
    Foliage,
    DarkFoliage,
    LightFoliage,
    Blossom,  // a tree in flower
    Cloth,    // unbleached
    Terracotta,

    // Plain paints.
    White,
    Cream,
    LightGrey,
    Grey,
    Slate,
    Black,
    Red,
    Orange,
    Yellow,
    Green,
    Teal,
    SkyBlue,
    Blue,
    Navy,
    Violet,
    Pink,
    Brown,

    Count,  // at most 64
};

// Shade that the lighting is too coarse to find: under an eave, in a recess, low in a shrub. It
// blends across a triangle.
enum class Shade : uint8_t { None, Light, Medium, Deep };

// `along` runs from 0 to 1 over the width of a cell, level and in the plane of the face. Patterns
// join wherever it is 0 or 1, in either direction. Both results are whole 256ths, so they survive
// being packed into bytes.
constexpr float2 SurfaceUv(Surface surface, float along = 0, Shade shade = Shade::None) {
    const int code = static_cast<int>(surface) * 4 + static_cast<int>(shade);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not constexpr
    return {code / 256.0f, static_cast<int>(Clamp01(along) * 254 + 0.5f) / 256.0f};
}

// `along` for a point of a face that runs with one of the cell's axes. The cell spans 0 to 1.
inline float AlongFace(float3 cellPoint, float3 faceNormal) {
    return std::abs(faceNormal.x) > std::abs(faceNormal.z) ? cellPoint.z : cellPoint.x;
}

}  // namespace Vellmark
