/*
 * Packs the look of every surface into a small lookup texture, with a column for each surface and
 * a row for each kind of setting. The recipes are the source: each names its surface, a tint, a
 * shared pattern and how much of the block's colour shows. MakeSurfaceTable turns each recipe into
 * three texels, in the column given by the surface's number. Column 0 gets no recipe, because the
 * surfaces count from 1.
 */
#include "content/surface_textures.h"
#include "content/surfaces.h"
#include "engine/gfx/texture.h"
#include "render/material_master.h"

namespace Vellmark {
namespace {

// "world/surface.glsl" reads the table, and knows these numbers too.
constexpr int kColumnCount = 64;
// The order is the layout of the texture, and kTableRowCount is its height.
enum TableRow { kTintRow, kPatternRow, kFinishRow, kTableRowCount };
// The values of Mapping and Finish are written into the table as numbers, so reordering either one
// changes what the shader reads.
enum class Mapping : uint8_t { World, Courses, LowCourses, Planks };
enum class Finish : uint8_t { Matt, Glass, Glow };
// Scales are stored as whole 32nds: 0.375 becomes 12 and 0.4375 becomes 14. A new scale should be
// a multiple of 1/32, or it will not be kept exactly.
constexpr float kScaleSteps = 32;

// Count is one past the last surface, so at 64 the last column, 63, is just in use.
static_assert(static_cast<int>(Surface::Count) <= kColumnCount);

struct Pattern {
    PatternChannel channel = kMottleChannel;
    float strength = 0;
    Mapping mapping = Mapping::World;
    float scale = 1;  // repeats to a unit of the world; a whole number unless mapped by it
};

// With no strength, it makes no difference which channel is named.
constexpr Pattern kPlain;
constexpr Pattern kRender{kMottleChannel, 0.17f, Mapping::World, 0.375f};
constexpr Pattern kGrain{kMottleChannel, 0.3f, Mapping::World, 0.75f};
constexpr Pattern kGrass{kMottleChannel, 0.6f, Mapping::World, 0.5f};
constexpr Pattern kLeaves{kMottleChannel, 0.8f, Mapping::World, 1};
constexpr Pattern kTiles{kTileChannel, 0.7f, Mapping::Courses};
constexpr Pattern kLowTiles{kTileChannel, 0.7f, Mapping::LowCourses};
constexpr Pattern kAshlar{kMasonryChannel, 0.58f, Mapping::Courses};
// The same channel as the ashlar, repeated three times as often, which turns its stones into
// bricks.
constexpr Pattern kBricks{kMasonryChannel, 0.5f, Mapping::Courses, 3};
constexpr Pattern kPlanks{kMasonryChannel, 0.6f, Mapping::Planks, 2};
constexpr Pattern kFlags{kCobbleChannel, 0.36f, Mapping::World, 0.4375f};
constexpr Pattern kSetts{kCobbleChannel, 0.3f, Mapping::World, 0.625f};

// Most recipes are filled by position, so a new field belongs at the end. Glass and Lamp name
// their fields in order to skip to the finish.
struct Recipe {
    Surface surface;
    uint32_t tint;
    Pattern pattern = kPlain;
    // How far the tint gives way to a colour of the block, and which.
    float blockShare = 0;
    MaterialMaster::Row blockRow = MaterialMaster::kColorRow;
    Finish finish = Finish::Matt;
};

// The order is free, as the column comes from the surface and not from the place in the list. A
// share of 1 leaves nothing of the tint, which is then plain white.
constexpr Recipe kRecipes[] = {
    {Surface::Plaster, 0xFFFFFF, kRender, 1},
    {Surface::PalePlaster, 0xFBF4E6, kRender, 0.4f},
    {Surface::DarkPlaster, 0x5A5058, kGrain, 0.62f},
    {Surface::BlockPaint, 0xFFFFFF, kPlain, 1},
    {Surface::DeepPaint, 0x14202E, kPlain, 0.52f},

    {Surface::RoofTiles, 0xBE8068, kTiles, 0.74f, MaterialMaster::kRoofRow},
    {Surface::LowTiles, 0xBE8068, kLowTiles, 0.74f, MaterialMaster::kRoofRow},
    {Surface::Ridge, 0xF0C4A0, kGrain, 0.62f, MaterialMaster::kRoofRow},
    {Surface::Terrace, 0xFFFFFF, kSetts, 1, MaterialMaster::kPlateRow},

    {Surface::Trim, 0xF4EDDF, kRender},
    {Surface::Masonry, 0xBDB09C, kAshlar},
    {Surface::Brick, 0xB9705A, kBricks},
    {Surface::Stone, 0xD6CDBB, kGrain},
    {Surface::Paving, 0xCEC2AC, kFlags},
    {Surface::Lawn, 0x8FAE6A, kGrass},
    {Surface::Soil, 0x775B46, kLeaves},
    {Surface::Wood, 0xB58A5E, kGrain},
    {Surface::DarkWood, 0x6E5140, kGrain},
    {Surface::Boards, 0xA57C57, kPlanks},
    {Surface::Iron, 0x3C4652},
    {Surface::Copper, 0x6DB5A0, kGrain},
    {Surface::Brass, 0xE3B558},
    {.surface = Surface::Glass, .tint = 0x33485E, .finish = Finish::Glass},
    {.surface = Surface::Lamp, .tint = 0xFFE6A6, .finish = Finish::Glow},
    {Surface::Foliage, 0x6FA356, kLeaves},
    {Surface::DarkFoliage, 0x477D52, kLeaves},
    {Surface::LightFoliage, 0x9FC163, kLeaves},
    {Surface::Blossom, 0xF2B0C2, kGrass},
    {Surface::Cloth, 0xF1E9D8},
    {Surface::Terracotta, 0xCB7A54, kGrain},

    {Surface::White, 0xF7F5EE},
    {Surface::Cream, 0xF3E3BC},
    {Surface::LightGrey, 0xC5C9CE},
    {Surface::Grey, 0x8F959E},
    {Surface::Slate, 0x5B6675},
    {Surface::Black, 0x2B2F3A},
    {Surface::Red, 0xD9493F},
    {Surface::Orange, 0xF0923B},
    {Surface::Yellow, 0xF7D24F},
    {Surface::Green, 0x4C8F62},
    {Surface::Teal, 0x38908F},
    {Surface::SkyBlue, 0x93C8EA},
    {Surface::Blue, 0x4580C6},
    {Surface::Navy, 0x33497A},
    {Surface::Violet, 0x9A72C8},
    {Surface::Pink, 0xF294B2},
    {Surface::Brown, 0x835A3E},
};

// The 1 stands for the unused number 0. Only the count is compared, so each surface must be listed
// exactly once.
static_assert(std::size(kRecipes) + 1 == static_cast<size_t>(Surface::Count));

}  // namespace

TexturePtr MakeSurfaceTable() {
    Picture table(kColumnCount, kTableRowCount);
    for (const Recipe& recipe : kRecipes) {
        const int column = static_cast<int>(recipe.surface);
        const Pattern& pattern = recipe.pattern;
        Color weights = kTransparent;
        // A pattern uses a single channel of the pattern texture; the index here must match the
        // order of PatternChannel. Brick, for one, puts 0.5 in the masonry channel, and its finish
        // row holds a scale of 3 * 32 = 96.
        weights[pattern.channel] = pattern.strength;
        table.at(column, kTintRow) = ToColor32(Rgb(recipe.tint, recipe.blockShare));
        table.at(column, kPatternRow) = ToColor32(weights);
        table.at(column, kFinishRow) =
            Color32(recipe.blockRow, pattern.mapping, pattern.scale * kScaleSteps, recipe.finish);
    }
    // Neighbouring columns are unrelated surfaces and some texels hold codes, so filtering between
    // them would give nonsense.
    return std::make_shared<Texture>(std::move(table), Sampling{Sampling::Point});
}

}  // namespace Vellmark
