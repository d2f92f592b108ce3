/*
 * Generates a module library by enumerating the possible cells instead of reading models. Build
 * collects the distinct keys of three levels, and the Builder turns each into a Cell of corner
 * sets, lists its variants and decors, and stores these as modules whose side profiles are shared
 * by index. Several tables are addressed by position, so the Builder's constructor has to fill
 * their first entries before any key is added. Finish comes last, since it sets up the library and
 * moves it out.
 */
#include "modules/abstract_library.h"

#include <set>

#include "content/materials.h"
#include "modules/module_math.h"

namespace AbstractLibrary {
namespace {

using namespace Vellmark;
using namespace ModuleMath;
using Modules::ModuleLibrary;
using Modules::OrientedModule;

// A feature's identifiers say at which of a side's two corners it lies, so that what a side shows
// and what it requires differ.
constexpr int kIdentifiersPerFeature = 4;

// Sets of the four corners of a ring, a bit each.
constexpr unsigned kWholeRing = 0xF;

// Bit i is set if the test holds for corner i, so corners 0 and 2 give 0b0101.
template <class Test>
unsigned CornersWhere(Test test) {
    unsigned ring = 0;
    for (int corner = 0; corner < 4; ++corner) ring |= test(corner) << corner;
    return ring;
}

// Side i runs from corner i to the next one, and side 3 wraps around to corner 0, which gives
// 0b1001.
unsigned CornersOfSide(int side) {
    return 1 << side | 1 << (side + 1) % 4;
}

// What a key shows.
struct Cell {
    // Corners filled below, filled above, ground with nothing above, and coloured with nothing
    // above. The order matters: upper is initialized before pavement and roof, which read it.
    unsigned lower, upper, pavement, roof;

    explicit Cell(ByteQube key)
        : lower(CornersWhere([&](int i) { return key[i] != emptyByte; })),
          upper(CornersWhere([&](int i) { return key[i + 4] != emptyByte; })),
          pavement(CornersWhere([&](int i) { return key[i] == groundByte; }) & ~upper),
          roof(CornersWhere([&](int i) { return key[i] < voxelMaterialCount; }) & ~upper) {}
};

// The corners take the lowest two bits' worth, 0 to 3, so Tiles with both corners is 2 * 4 + 3 =
// 11.
uint16_t Identifier(Feature feature, int corners = 0) {
    return static_cast<uint16_t>(static_cast<int>(feature) * kIdentifiersPerFeature + corners);
}

// The cell across the side sees the two corners in reverse, hence the swapped second value. Tiles
// on the first corner alone give 9 and 10, and the neighbour, for which that is the second corner,
// gives 10 and 9. A side without the feature keeps what it had.
void PutOnSide(SideProfile& sides, int side, Feature feature, unsigned corners) {
    const int first = corners >> side & 1, second = corners >> (side + 1) % 4 & 1;
    if (!first && !second) return;
    sides.Set(side, Identifier(feature, first + 2 * second),
              Identifier(feature, second + 2 * first));
}

// Overwrites what the touched sides held, which is how Thatch replaces the Tiles of the same roof.
SideProfile WithFeature(SideProfile sides, Feature feature, unsigned corners) {
    for (int side = 0; side < 4; ++side) PutOnSide(sides, side, feature, corners);
    return sides;
}

struct Variant {
    SideProfile sides;
    int cost = 0;
};

// A side is solid if both its corners are filled below and above. Roof corners have nothing above,
// so the tiles never overwrite a solid side.
SideProfile PlainSides(const Cell& cell) {
    SideProfile sides;
    for (int side = 0; side < 4; ++side) {
        const bool solid = (CornersOfSide(side) & ~(cell.lower & cell.upper)) == 0;
        sides.Set(side, solid, solid);
    }
    sides.v4 = cell.lower == kWholeRing;
    sides.v5 = cell.upper == kWholeRing;
    return WithFeature(sides, Feature::Tiles, cell.roof);
}

// The plain variant comes first, and the others trade a lower or higher cost against stricter
// sides. A roof on two corners with nothing above gets costs 0 and -2, then 4 and 2 with a post.
std::vector<Variant> ListVariants(const Cell& cell) {
    const SideProfile plain = PlainSides(cell);
    std::vector<Variant> variants{{plain}};
    if (cell.pavement && cell.lower == kWholeRing) {
        variants.push_back({WithFeature(plain, Feature::Lawn, cell.pavement), -2});
    }
    if (cell.roof && std::popcount(cell.roof) <= 2) {
        variants.push_back({WithFeature(plain, Feature::Thatch, cell.roof), -2});
    }
    if (cell.lower && cell.upper) return variants;
    // Loops over a copy, since push_back may move the elements of the list that is being extended.
    for (Variant posted : std::vector(variants)) {
        if (!cell.lower) posted.sides.v4 = Identifier(Feature::Post);
        if (!cell.upper) posted.sides.v5 = Identifier(Feature::Post);
        // A post is a bargain under an overhang, but a burden where nothing above needs it.
        posted.cost += cell.upper ? -4 : 4;
        variants.push_back(posted);
    }
    return variants;
}

// Adds the keys of all cells that begin with the first `corner` values.
void CollectKeys(ByteQube values, int corner, int level, std::set<uint64_t>& keys) {
    if (corner == ByteQube::kCornerCount) {
        // Different cells can share a key, and the set keeps one of each.
        keys.insert(std::bit_cast<uint64_t>(GetKey(values)));
        return;
    }
    const auto goOnWith = [&](int value) {
        values[corner] = static_cast<uint8_t>(value);
        CollectKeys(values, corner + 1, level, keys);
    };
    // The first four corners lie one layer below the other four: level 1 covers heights 0 and 1.
    const int height = level + corner / 4 - 1;
    // Read before this corner gets a value. A new colour may be at most the next unused one, so
    // two corners can be 0, 1 but not 1, 0, which would be the same pattern.
    const int colorsSoFar = GetMaterialCount(values);
    goOnWith(height < 0 ? waterByte : emptyByte);
    if (height == 0) goOnWith(groundByte);
    for (int color = 0; height > 0 && color <= colorsSoFar; ++color) goOnWith(color);
}

// Expects AddKey once for each key and then a single Finish, after which the library has been
// moved away.
class Builder {
public:
    explicit Builder(const WorldMaterials& materials) {
        library_.waterSides = {SideProfile::kOpen};
        // Index 0 of both tables is taken by the empty profile and the empty module, to which
        // AddKey refers.
        library_.sideLookups.emplace_back();
        library_.modules.emplace_back();
        for (int corner = 0; corner < ByteQube::kCornerCount; ++corner) {
            // Describe picks a mesh by corner number, so these eight must come in corner order.
            library_.moduleMeshes.push_back({.material = materials.fence,
                                             .verts = {{0, 0, 0}, {0, 9, 0}, {9, 0, 0}},
                                             .normals = {3, {0, 0, -127}},
                                             .uvs = {3, {0.5f, 0.5f}},
                                             .tris = {0, 1, 2},
                                             .corner = static_cast<uint8_t>(1 << corner)});
        }
        // Added in the order of the enum, so that each value is also the index and the cost of its
        // decor.
        for (const Decor decor : {kPot, kTub, kBench}) {
            library_.decorModules.emplace_back().cost = decor;
        }
        for (const Decor other : {kPot, kBench}) {
            library_.decorOverlaps.push_back(GetBidirectionalHash(OrientedModule::OfDecor(kTub),
                                                                  OrientedModule::OfDecor(other)));
        }
        std::ranges::sort(library_.decorOverlaps);
    }

    // Each variant comes twice, as a run. The all-Empty key's plain one is module 0.
    void AddKey(ByteQube key) {
        // Listed once per key, so that all its variants and twins share the same decor modules.
        const std::vector<OrientedModule> decors = ListDecors(key);
        Modules::CornerLookup lookup{key};
        for (const Variant& variant : ListVariants(Cell(key))) {
            if (key == ByteQube(emptyByte) && variant.sides == SideProfile()) {
                lookup.orientedModules.push_back(OrientedModule::Of(0));
                continue;
            }
            // The twins have equal sides and cost, but successive indexes and therefore different
            // orientations.
            for (int twin = 0; twin < 2; ++twin) {
                lookup.orientedModules.push_back(AddModule(key, variant, decors));
            }
        }
        library_.cornerLookups.push_back(std::move(lookup));
    }

    ModuleLibrary Finish() {
        library_.Setup();
        return std::move(library_);
    }

private:
    // Returns the index of an equal profile or appends a new one. The index is taken before the
    // append, so it fits the new entry too.
    uint16_t ProfileIndex(const SideProfile& sides) {
        auto& all = library_.sideLookups;
        const auto index = std::ranges::find(all, sides) - all.begin();
        if (index == std::ssize(all)) all.push_back(sides);
        return static_cast<uint16_t>(index);
    }

    // A piece is described as it stands in the cell, but stored as if turned, so that all eight
    // orientations are used.
    void Describe(BaseModule& piece, int orientation, ByteQube key, const SideProfile& sides) {
        // Just this one orientation gets a profile here. The corners are turned into the stored
        // position as well, and those of ground, water or air get no mesh.
        piece.profileIndexes[orientation] = ProfileIndex(sides);
        for (int corner = 0; corner < ByteQube::kCornerCount; ++corner) {
            if (key[corner] >= voxelMaterialCount) continue;
            piece.orientedModuleMeshes.push_back(
                OrientedModule::Of(orientations[orientation].cornerTransform0[corner]));
        }
    }

    OrientedModule AddModule(ByteQube key, const Variant& variant,
                             const std::vector<OrientedModule>& decors) {
        const int index = static_cast<int>(library_.modules.size());
        const int orientation = index % uprightOrientationCount;
        Module& module = library_.modules.emplace_back();
        module.cost = static_cast<int16_t>(variant.cost);
        Describe(module, orientation, key, variant.sides);
        // Each decor is copied and given the module's inverse turn, so that turning the module
        // into place brings the decor back to where ListDecors put it.
        for (OrientedModule decor : decors) {
            decor.SetOrientation(
                MulOrientations(InvertOrientation(orientation), decor.orientation()));
            module.decorModules.push_back(decor);
        }
        return OrientedModule::Of(index, orientation);
    }

    OrientedModule AddDecor(ByteQube key, const SideProfile& sides) {
        const int index = static_cast<int>(library_.decorModules.size());
        const int orientation = index % uprightOrientationCount;
        Describe(library_.decorModules.emplace_back(), orientation, key, sides);
        return OrientedModule::OfDecor(index, orientation);
    }

    // As they stand in the cell.
    std::vector<OrientedModule> ListDecors(ByteQube key) {
        const Cell cell(key);
        std::vector<OrientedModule> decors;
        if (cell.pavement) {
            // Dearest first, so the order of the list doesn't give the cheapest.
            for (const Decor decor : {kBench, kTub, kPot}) {
                decors.push_back(OrientedModule::OfDecor(decor));
            }
        }
        for (int behindWall = 0; behindWall < 4; ++behindWall) {
            if (cell.upper != CornersOfSide(behindWall) || cell.lower != cell.upper) continue;
            // The seams are the two sides next to the wall's own. For a wall on side 1, with
            // corners 1 and 2, they are sides 2 and 0, each touching one filled corner.
            for (const int seam : {behindWall + 1, behindWall + 3}) {
                SideProfile sides;
                PutOnSide(sides, seam % 4, Feature::Garland, cell.upper);
                decors.push_back(AddDecor(key, sides));
            }
        }
        if (cell.roof && std::popcount(cell.lower) <= 2) {
            decors.push_back(AddDecor(key, WithFeature({}, Feature::Gutter, cell.roof)));
        }
        if (std::popcount(cell.lower) == 1 && std::popcount(cell.upper) == 1) {
            decors.push_back(AddDecor(key, {.v4 = Identifier(Feature::Pipe)}));
            decors.push_back(AddDecor(key, {.v5 = Identifier(Feature::Pipe)}));
        }
        return decors;
    }

    ModuleLibrary library_;
};

}  // namespace

// The division drops the corner part: 11 / 4 is 2, Tiles.
Feature FeatureOf(uint16_t sideIdentifier) {
    return static_cast<Feature>(sideIdentifier / kIdentifiersPerFeature);
}

ModuleLibrary Build(const WorldMaterials& materials) {
    std::set<uint64_t> keys;
    // From level 2 on both layers lie above the ground, so higher levels would yield the same keys
    // again.
    for (int level = 0; level <= 2; ++level) CollectKeys(ByteQube(emptyByte), 0, level, keys);
    keys.erase(std::bit_cast<uint64_t>(anyByteQube));

    Builder builder(materials);
    // The set's order fixes the numbering of the modules, so each build gives the same library.
    for (const uint64_t key : keys) builder.AddKey(std::bit_cast<ByteQube>(key));
    return builder.Finish();
}

}  // namespace AbstractLibrary
