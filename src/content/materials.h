#pragma once

#include <array>

#include "engine/gfx/resources.h"
#include "engine/math/color.h"
#include "graph/voxel_type.h"

namespace Vellmark {

// The plaster colours, by VoxelType. The first three are free.
inline constexpr std::array<Color, kPaletteColorCount> kPaletteColors{
    Rgb(0xDF7B6B), Rgb(0xEBDCBE), Rgb(0x84AECE), Rgb(0xF0CB6E), Rgb(0xEDA468),
    Rgb(0xF0B4AE), Rgb(0xBD6877), Rgb(0xB8A5C8), Rgb(0x7889B0), Rgb(0xB2D8E2),
    Rgb(0x6DB5AB), Rgb(0x9BB884), Rgb(0xBC9678), Rgb(0x98A1AF), Rgb(0xEDEEEC)};

// Every material of the world. Make one set for a scene and hand it round: meshes are merged, and
// recognised, by the material that they share.
struct WorldMaterials {
    WorldMaterials();

    // These paint by "content/surfaces.h".
    MaterialPtr house;        // all architecture above the water, quays too; the sea mirrors it
    MaterialPtr mirrorHouse;  // that mirror image
    MaterialPtr fence;        // railings and the like: neither mirrored nor lit up by the hover
    MaterialPtr water;        // what stands below the water line, fading with depth
    MaterialPtr prop;         // windows, doors, lamps, plants
    MaterialPtr afloat;       // boats: they neither bounce with the town nor grow weed
    MaterialPtr cloth;        // laundry: seen from both sides, and stirred by the wind

    // A garland's ribbon, from which it cuts pennants and their string. The fraction of u runs
    // across a pennant from kFlagUv.x to kFlagUv.z.
    MaterialPtr flags;
    static constexpr float4 kFlagUv{0.25f, 0, 0.75f, 0};

    // Lit pieces with normals, in the colour of the block type that is their vertex colour's red
    // times the width of "_MaterialTex".
    MaterialPtr debris;
    MaterialPtr dust;   // the same, pale and soft
    MaterialPtr spray;  // soft, in the vertex colour itself

    MaterialPtr animal;  // for what "content/life/figure.h" makes

    MaterialPtr grid;
    MaterialPtr hover;
    MaterialPtr sand;
    MaterialPtr surf;
    MaterialPtr sea;
    MaterialPtr seaShade;     // the town's shadow on it
    MaterialPtr splashRings;  // spread on the sea from the last click
    MaterialPtr sky;
    MaterialPtr grain;  // the faint noise over a screenshot
};

}  // namespace Vellmark
