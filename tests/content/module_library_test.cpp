/*
 * Checks the rules that a built module library must keep for cells to fit together. The fixture
 * builds a library for each of its tests, which walk the corner lookups, the oriented modules
 * listed under them, and those modules' side profiles and meshes. The seam test reduces meshes to
 * border edges and files them under the joint that two cells share, so neighbours are compared
 * without pairing modules. The last test works without the fixture: it loads a town and holds the
 * solver's masks against the same solidity rule.
 */
#include <bit>
#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "content/materials.h"
#include "content/modules/library.h"
#include "content/surfaces.h"
#include "engine/storage/files.h"
#include "graph/graph.h"
#include "modules/module_math.h"
#include "support/test_world.h"

namespace {

using namespace Vellmark;
using ModuleMath::emptyByte;
using Modules::CornerLookup;
using Modules::OrientedModule;

constexpr int kSideCount = SideProfile::kSideCount;

bool HasSide(uint8_t sides, int side) {
    return sides >> side & 1;
}

// The sides that every module listed for the key shows as solid.
uint8_t SolidForAll(const Modules::ModuleLibrary& library, const CornerLookup& lookup) {
    // Starts with every side marked and clears a side once a module shows anything else there, so
    // a key without modules would come out solid all round.
    uint8_t solid = (1 << kSideCount) - 1;
    for (const OrientedModule entry : lookup.orientedModules) {
        const SideProfile& sides =
            library.GetSides(library.modules.at(entry.moduleIndex), entry.orientation());
        for (int side = 0; side < kSideCount; ++side) {
            if (sides.Get0(side) != SideProfile::kSolid) solid &= ~(1 << side);
        }
    }
    return solid;
}

// Corners 0 to 3 form the lower ring, and 4 to 7 stand above them in the same order. An upright
// side lists its two lower corners first, then the two above them: side 3 wraps round to {3, 0, 7,
// 4}.
std::array<int, 4> CornersOfSide(int side) {
    if (side == SideProfile::kBottom) return {0, 1, 2, 3};
    if (side == SideProfile::kTop) return {4, 5, 6, 7};
    const int next = (side + 1) % 4;
    return {side, next, side + 4, next + 4};
}

bool IsFilled(ByteQube key, int side) {
    return std::ranges::none_of(CornersOfSide(side), [&](int k) { return key[k] == emptyByte; });
}

// A cell of the given level whose corners are filled at random.
ByteQube RandomCorners(std::mt19937& random, int level) {
    const int colorCount = 1 + random() % 8;
    ByteQube values;
    for (int corner = 0; corner < 8; ++corner) {
        // Level 0 puts its lower corners at height -1 and its upper ones at 0; level 2 puts them
        // at 1 and 2.
        const int height = level - 1 + corner / 4;
        // The order of these tests matters: corners below the sea become water before the draw
        // that leaves two in five of the others empty, so they are never empty.
        values[corner] = height < 0         ? ModuleMath::waterByte
                         : random() % 5 < 2 ? emptyByte
                         : height == 0      ? ModuleMath::groundByte
                                            : random() % colorCount;
    }
    return values;
}

// Where a module's surface ends on one side of its cell: directed edges, each as the two
// coordinates within the side of its two ends, and its surface.
using Seam = std::set<std::array<int, 5>>;

// Turns an upright side to the front, and runs it from its first corner to its second.
std::optional<int2> OnSide(int3 point, int side) {
    if (side >= SideProfile::kBottom) {
        if (point.y != (side == SideProfile::kTop ? 127 : -127)) return std::nullopt;
        return int2(point.x, point.z);
    }
    // Each turn brings the next side to z = -127. For side 1, which lies at x = 127, the point
    // (127, y, 40) becomes (40, y, -127) and gives (40, y).
    for (int turn = 0; turn < side; ++turn) point = {point.z, point.y, -point.x};
    if (point.z != -127) return std::nullopt;
    return int2(point.x, point.y);
}

void AddEdges(Seam& seam, const ModuleMesh& mesh, const Orientation& orientation, int side) {
    const auto at = [&](int vertex) {
        return OnSide(int3(orientation.MultiplyPoint(mesh.verts[vertex])), side);
    };
    for (size_t i = 0; i < mesh.tris.size(); ++i) {
        auto from = at(mesh.tris[i]);
        if (!from) continue;
        auto to = at(mesh.tris[i % 3 == 2 ? i - 2 : i + 1]);
        if (!to) continue;
        // A mirroring orientation reverses the winding, so the ends are exchanged to keep the edge
        // directed as in an unmirrored module.
        if (orientation.inverted) std::swap(from, to);
        seam.insert({from->x, from->y, to->x, to->y, mesh.uvs[mesh.tris[i]].x / 4});
    }
}

// The seam that the cell beyond must have for the surface to run on unbroken.
Seam Counterpart(const Seam& seam, int side) {
    // The neighbour sees an upright side from behind, so the first coordinate changes sign there.
    // The ends are exchanged on all sides, because triangles wound alike run along a shared edge
    // in opposite directions. On an upright side, (10, 0) to (50, 20) becomes (-50, 20) to (-10,
    // 0).
    const int flip = side < SideProfile::kBottom ? -1 : 1;
    Seam counterpart;
    for (const auto [x0, y0, x1, y1, surface] : seam) {
        counterpart.insert({flip * x1, y1, flip * x0, y0, surface});
    }
    return counterpart;
}

// All that the two cells on a side know alike: its corners, and the identifiers.
using Joint = std::array<int, 7>;

// With fromBeyond set, this is the joint as the neighbour would name it: left and right corners
// trade places on an upright side, and so do the two identifiers on any side.
Joint JointOf(ByteQube key, const SideProfile& sides, int side, bool fromBeyond) {
    std::array<int, 4> corners = CornersOfSide(side);
    if (fromBeyond && side < SideProfile::kBottom) {
        corners = {corners[1], corners[0], corners[3], corners[2]};
    }
    const bool sea = std::ranges::count(key, ModuleMath::waterByte) > 0;
    const bool quay = std::ranges::count(key, ModuleMath::groundByte) > 0;
    enum { kEmpty, kWater, kGround, kHouse };
    // A filled corner's kind follows from its layer and from what the whole key holds, not from
    // its own byte. With water in the key, filled corners are water below and ground above; with
    // ground but no water, they are ground below and house above.
    const auto kind = [&](int corner) {
        if (key[corner] == emptyByte) return kEmpty;
        if (corner >= 4) return sea ? kGround : kHouse;
        return sea ? kWater : quay ? kGround : kHouse;
    };
    // Two blocks alone on an upright side show their colours, so both cells know if they differ.
    std::vector<uint8_t> blocks;
    for (const int corner : corners) {
        if (key[corner] != emptyByte) blocks.push_back(key[corner]);
    }
    // When just two corners are filled, roofs means both are lower ones, and wall means one stands
    // on the other. Colours 3 and 3 then give 1, while 3 and 5 give 0. Blocks set diagonally give
    // 0 whatever their colours.
    const bool roofs = kind(corners[0]) == kHouse && kind(corners[1]) == kHouse;
    const bool wall = kind(corners[0]) == kind(corners[2]) && kind(corners[1]) == kind(corners[3]);
    const int oneColor = blocks.size() == 2 && (roofs || wall) && blocks[0] == blocks[1];
    return {kind(corners[0]),
            kind(corners[1]),
            kind(corners[2]),
            kind(corners[3]),
            side < SideProfile::kBottom ? oneColor : -1,
            fromBeyond ? sides.Get1(side) : sides.Get0(side),
            fromBeyond ? sides.Get0(side) : sides.Get1(side)};
}

class WholeLibrary : public testing::Test {
protected:
    const SideProfile& SidesOf(OrientedModule entry) const {
        return library.GetSides(library.modules.at(entry.moduleIndex), entry.orientation());
    }

    Seam SeamOf(OrientedModule entry, int side) const {
        Seam seam;
        for (const OrientedModule mesh : library.modules[entry.moduleIndex].orientedModuleMeshes) {
            const int turn = ModuleMath::MulOrientations(entry.orientation(), mesh.orientation());
            AddEdges(seam, library.moduleMeshes[mesh.moduleIndex], ModuleMath::orientations[turn],
                     side);
        }
        return seam;
    }

    // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void ExpectValid(const BaseModule& piece) const {
        for (const uint16_t index : piece.profileIndexes) {
            ASSERT_LT(index, library.sideLookups.size());
        }
        for (const OrientedModule mesh : piece.orientedModuleMeshes) {
            ASSERT_LT(mesh.moduleIndex, library.moduleMeshes.size());
        }
    }

    // Members are built in the order they are declared, and the library is built from the
    // materials, so it has to stay below them.
    TestEngine engine;
    const WorldMaterials materials;
    const Modules::ModuleLibrary library = BuildModuleLibrary(materials);
};

TEST_F(WholeLibrary, EveryKeyHasAPlainVariantFirst) {
    EXPECT_EQ(library.cornerDict.size(), 4765u) << "all that the graph can show, but all-Any";
    std::mt19937 random(1);
    for (int i = 0; i < 30'000; ++i) {
        const ByteQube values = RandomCorners(random, i % 3);
        // A cell without an empty corner must have no lookup, which shows as a negative index; any
        // other random cell must have one.
        const bool covered = std::ranges::count(values, emptyByte) == 0;
        ASSERT_EQ(library.FindCornerLookup(values) < 0, covered);
    }

    for (const CornerLookup& lookup : library.cornerLookups) {
        const SideProfile& sides = SidesOf(lookup.orientedModules.at(0));
        for (int side = 0; side < kSideCount; ++side) {
            const int plain =
                IsFilled(lookup.values, side) ? SideProfile::kSolid : SideProfile::kOpen;
            ASSERT_EQ(sides.Get0(side), plain);
            ASSERT_EQ(sides.Get1(side), plain);
        }
    }
}

TEST_F(WholeLibrary, EveryIndexIsValid) {
    EXPECT_TRUE(library.modules.at(0).orientedModuleMeshes.empty());
    EXPECT_TRUE(library.modules.at(0).decorModules.empty());
    EXPECT_TRUE(std::ranges::is_sorted(library.decorOverlaps));
    EXPECT_LE(std::max(library.modules.size(), library.moduleMeshes.size()), 65536u);
    for (const DecorModule& decor : library.decorModules)
        ASSERT_NO_FATAL_FAILURE(ExpectValid(decor));
    for (const Module& module : library.modules) {
        ASSERT_NO_FATAL_FAILURE(ExpectValid(module));
        for (const OrientedModule decor : module.decorModules) {
            ASSERT_LT(decor.moduleIndex, library.decorModules.size());
        }
    }
    for (const ModuleMesh& mesh : library.moduleMeshes) {
        ASSERT_TRUE(mesh.material);
        ASSERT_LE(mesh.verts.size(), 256u);
        ASSERT_EQ(mesh.normals.size(), mesh.verts.size());
        ASSERT_EQ(mesh.uvs.size(), mesh.verts.size());
        // Has to come before the next check, since the maximum of an empty range is undefined.
        ASSERT_TRUE(!mesh.tris.empty() && mesh.tris.size() % 3 == 0);
        ASSERT_LT(std::ranges::max(mesh.tris), mesh.verts.size());
    }
}

TEST_F(WholeLibrary, PlasterAndTilesTakeTheColourOfTheirOwnBlock) {
    for (const CornerLookup& lookup : library.cornerLookups) {
        const OrientedModule entry = lookup.orientedModules.back();
        const Orientation& orientation = ModuleMath::orientations[entry.orientation()];
        for (const OrientedModule part : library.modules[entry.moduleIndex].orientedModuleMeshes) {
            const ModuleMesh& mesh = library.moduleMeshes[part.moduleIndex];
            // The lowest set bit of the mask gives the corner: 0b00100000 gives 5, which lies
            // towards positive x and negative z.
            const int corner = std::countr_zero(mesh.corner);
            const int2 towardsBlock(corner % 4 == 1 || corner % 4 == 2 ? 1 : -1,
                                    corner % 4 >= 2 ? 1 : -1);
            for (size_t i = 0; i < mesh.verts.size(); ++i) {
                if (mesh.uvs[i].x / 4 > static_cast<int>(Surface::Terrace)) continue;
                const uint8_t block = lookup.values[orientation.cornerTransform1[corner]];
                ASSERT_TRUE(block < ModuleMath::groundByte || block == ModuleMath::anyByte);
                // Vertices may stray past the cell's middle, away from their block, by up to 40.
                // With towardsBlock (1, -1), x = -30 and z = -100 give min(-30, 100) = -30 and
                // pass, while x = -50 would fail.
                constexpr int kFarthestOverhang = 40;
                ASSERT_GE(
                    std::min(mesh.verts[i].x * towardsBlock.x, mesh.verts[i].z * towardsBlock.y),
                    -kFarthestOverhang);
            }
        }
    }
}

TEST_F(WholeLibrary, MeshesMeetAlongEverySeam) {
    std::map<Joint, Seam> seams;
    std::set<Joint> shown, required;
    std::set<int> checked;
    for (const CornerLookup& lookup : library.cornerLookups) {
        for (const OrientedModule entry : lookup.orientedModules) {
            // A module in one orientation is examined once, under the first key that lists it. The
            // packed number is unique while orientations stay below 8: module 5 in orientation 3
            // gives 43.
            if (!checked.insert(entry.moduleIndex * 8 + entry.orientation()).second) continue;
            for (int side = 0; side < kSideCount; ++side) {
                const Seam seam = SeamOf(entry, side);
                const bool fromBeyond = side == SideProfile::kTop;
                const Joint here = JointOf(lookup.values, SidesOf(entry), side, false);
                const Joint beyond = JointOf(lookup.values, SidesOf(entry), side, true);
                shown.insert(here);
                required.insert(beyond);

                // The first cell met on a joint sets the seam that all others there must have.
                const Seam counterpart = Counterpart(seam, side);
                // A top side is filed as the cell above would have it, so a bottom side on the
                // same joint compares with it directly. Upright sides are filed twice: here as
                // they are, and further down as the neighbour needs them.
                const Seam& own = fromBeyond ? counterpart : seam;
                ASSERT_EQ(seams.try_emplace(here, own).first->second, own)
                    << "module " << entry.moduleIndex << ", side " << side;
                if (side >= SideProfile::kBottom) continue;
                ASSERT_EQ(seams.try_emplace(beyond, counterpart).first->second, counterpart)
                    << "module " << entry.moduleIndex << ", side " << side;
            }
        }
    }
    EXPECT_EQ(shown, required) << "every connector has a partner";
}

// The solver spreads no change across a side that all modules of a key show as solid. That is
// sound only while they all require solid there too, for a neighbour's candidates are tested
// against what the cell's candidates require, not against what they show.
TEST_F(WholeLibrary, WhereAllModulesOfAKeyShowASolidSideTheyAllRequireOne) {
    int solidSidesWithAChoice = 0;
    for (const CornerLookup& lookup : library.cornerLookups) {
        const std::string key = fmt::format("key ({})", fmt::join(lookup.values, " "));
        const uint8_t solid = SolidForAll(library, lookup);
        ASSERT_EQ(int{lookup.alwaysSolidSides}, int{solid}) << key;

        std::set<uint16_t> profiles;
        for (const OrientedModule entry : lookup.orientedModules) {
            profiles.insert(library.modules[entry.moduleIndex].profileIndexes[entry.orientation()]);
            for (int side = 0; side < kSideCount; ++side) {
                if (!HasSide(solid, side)) continue;
                ASSERT_EQ(SidesOf(entry).Get1(side), SideProfile::kSolid)
                    << key << ", module " << entry.moduleIndex << ", side " << side;
            }
        }
        // Counts only keys whose modules differ in profile, and only the four upright sides:
        // 0b100101 is cut to 0b0101 and adds 2. A total of 0 would mean that the check above had
        // met no case of interest.
        if (profiles.size() > 1) solidSidesWithAChoice += std::popcount(solid & 0x0Fu);
    }
    EXPECT_GT(solidSidesWithAChoice, 0) << "upright sides where the modules differ elsewhere";
}

TEST(SolverOnTheWholeLibrary, SpreadsNothingAcrossASideThatIsAlwaysSolid) {
    TestWorld test;
    test.Load(ReadTownFile(Files::ProgramAssetFolder() / "Town/Qmf0.zelb").value());
    const Modules::ModuleLibrary& library = *test.world().moduleLibrary;
    int solidSides = 0;
    for (const Graphs::Square& square : test.graph().allSquares()) {
        for (const Graphs::Qube& qube : square.qubes()) {
            if (qube.empty()) continue;
            const uint8_t solid =
                SolidForAll(library, library.cornerLookups[qube.possibleModuleListIndex]);
            // Both masks number their bits by side, so a common bit would be a side that is solid
            // for all the key's modules and yet marked as varying.
            ASSERT_EQ(qube.sideVariationMask & solid, 0)
                << "qube " << qube.index << " of square " << square.index;
            solidSides += std::popcount(solid);
        }
    }
    EXPECT_GT(solidSides, 0);
}

}  // namespace
