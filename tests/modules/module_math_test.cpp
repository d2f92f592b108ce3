/*
 * Pins down the arithmetic that choosing modules rests on: the eight upright poses and how they
 * move points, corners and sides, the reduction of a cell's corner values to a key, and the
 * identifiers of posed modules and of sides. Corner and side numbers are tied to points of a cube
 * from -127 to 127, so that the pose tables are checked against geometry. The last tests use keys
 * and posed modules in a ModuleLibrary, whose Setup has to run before corner lookups.
 */
#include "modules/module_math.h"

#include "modules/module_library.h"
#include "support/captured_log.h"

namespace Vellmark {
namespace {

using Modules::OrientedModule;
using Qz::Utils::SbyteFloat3;
using namespace ModuleMath;

constexpr uint8_t G = groundByte, A = anyByte, W = waterByte, E = emptyByte;

SbyteFloat3 CornerPoint(int corner) {
    // Corners 0 to 3 go round the floor and 4 to 7 lie above them in the same order. Corner 6 has
    // ring 2 and is (127, 127, 127).
    const int ring = corner % 4;
    return {ring == 1 || ring == 2 ? 127 : -127, corner < 4 ? -127 : 127, ring >= 2 ? 127 : -127};
}

TEST(Orientations, AreFourTurnsAndTheirMirrorImages) {
    // Three different magnitudes make each image show where every axis went and with which sign.
    // Entry n + 4 is entry n with z negated after the turn.
    const int3 images[] = {{1, 2, 3},  {-3, 2, 1},  {-1, 2, -3}, {3, 2, -1},
                           {1, 2, -3}, {-3, 2, -1}, {-1, 2, 3},  {3, 2, 1}};
    for (int o = 0; o < uprightOrientationCount; ++o) {
        SCOPED_TRACE(o);
        EXPECT_EQ(int3(orientations[o].MultiplyPoint({1, 2, 3})), images[o]);
        EXPECT_EQ(TransformPoint(orientations[o].matrix(), {1, 2, 3}), float3(images[o]));
        EXPECT_EQ(orientations[o].inverted, glm::determinant(orientations[o].matrix()) < 0);
    }
}

TEST(Orientations, MapCornersAndSidesAsTheyMovePoints) {
    const SbyteFloat3 sideCenters[] = {{0, 0, -127}, {127, 0, 0},  {0, 0, 127},
                                       {-127, 0, 0}, {0, -127, 0}, {0, 127, 0}};
    for (const Orientation& o : orientations) {
        for (int corner = 0; corner < 8; ++corner) {
            // The suffixes run opposite ways for corners and sides. cornerTransform1 goes forward
            // and cornerTransform0 back, but GetSideTransform0 goes forward and GetSideTransform1
            // back. Pose 1 takes corner 0 to 1, and side 0 to 1.
            EXPECT_EQ(o.MultiplyPoint(CornerPoint(corner)),
                      CornerPoint(o.cornerTransform1[corner]));
            EXPECT_EQ(o.cornerTransform0[o.cornerTransform1[corner]], corner);
        }
        for (int side = 0; side < 6; ++side) {
            EXPECT_EQ(o.MultiplyPoint(sideCenters[side]), sideCenters[o.GetSideTransform0(side)]);
            EXPECT_EQ(o.GetSideTransform1(o.GetSideTransform0(side)), side);
        }
        EXPECT_THROW(o.GetSideTransform0(6), std::out_of_range);
    }
}

TEST(Orientations, ComposeAndInvertLikeTheirMatrices) {
    for (int a = 0; a < uprightOrientationCount; ++a) {
        for (int b = 0; b < uprightOrientationCount; ++b) {
            // The second pose applies first, so order matters: (1, 4) gives 7, but (4, 1) gives 5.
            EXPECT_EQ(orientations[MulOrientations(a, b)].matrix(),
                      orientations[a].matrix() * orientations[b].matrix());
        }
        EXPECT_EQ(MulOrientations(a, InvertOrientation(a)), 0);
    }
    EXPECT_THROW(MulOrientations(8, 0), std::out_of_range);
}

TEST(CornerLinks, NumberThePairsInOrder) {
    // Pairs count up from (0, 1) to (6, 7), 28 in all, and the order of the two corners is
    // irrelevant. Seven pairs start with 0, so (1, 2) is number 7.
    EXPECT_EQ(GetCornerLinkIndex(0, 1), 0);
    EXPECT_EQ(GetCornerLinkIndex(2, 1), 7);
    EXPECT_EQ(GetCornerLinkIndex(3, 6), 20);
    EXPECT_EQ(GetCornerLinkIndex(7, 6), 27);
}

TEST(CornerKeys, HideEnclosedCornersAndNumberTheColors) {
    // A corner becomes anyByte when its three neighbors along the edges are all filled, and water
    // counts as filled. The remaining colors are numbered as they first appear, so 5, 9, 5 turns
    // into 0, 1, 0. Zero is a color too.
    const std::pair<ByteQube, ByteQube> cases[] = {
        {{5, 9, 5, E, E, E, E, E}, {0, 1, 0, E, E, E, E, E}},
        {{1, 0, E, E, E, E, 0, 1}, {0, 1, E, E, E, E, 1, 0}},
        {{G, G, G, E, 3, 7, E, E}, {G, A, G, E, 0, 1, E, E}},
        {{G, G, G, G, 7, 7, 7, E}, {A, A, A, G, 0, A, 0, E}},
        {{W, W, W, W, G, G, E, E}, {A, A, W, W, G, G, E, E}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, anyByteQube},
        {ByteQube(E), ByteQube(E)},
    };
    for (const auto& [values, key] : cases) EXPECT_EQ(GetKey(values), key);
}

TEST(CornerKeys, CountOnlyPaletteColors) {
    EXPECT_EQ(GetMaterialCount({9, 10, 11, 12, 13, 14, 8, 8}), 7);
    EXPECT_EQ(GetMaterialCount({G, A, W, E, G, A, W, 0}), 1);
}

TEST(ByteQube, CostWrapsAndIndexesAreChecked) {
    EXPECT_EQ(ByteQube(0, 0, 0, 0, 0, 0, 0, 1).cost(), 1415234431);
    EXPECT_EQ(ByteQube(E).cost(), -1320541184);
    EXPECT_THROW(ByteQube()[8], std::out_of_range);
    EXPECT_THROW(ByteQube()[-1], std::out_of_range);
}

TEST(OrientedModule, KeepsItsMarksWhenTurned) {
    OrientedModule decor = OrientedModule::OfDecor(4, 7);
    decor.SetOrientation(2);
    // The turn replaces the pose and keeps both the index and the mark that makes it a decor.
    EXPECT_EQ(decor, OrientedModule::OfDecor(4, 2));
    EXPECT_NE(decor, OrientedModule::Of(4, 2));
    EXPECT_FALSE(decor.isEmpty());
    EXPECT_TRUE(OrientedModule::empty.isEmpty());
    EXPECT_NE(OrientedModule::empty, OrientedModule::Of(0));
}

TEST(SideProfile, HasOneIdentifierForTheTopAndOneForTheBottom) {
    SideProfile sides;
    for (uint16_t side = 0; side < 6; ++side) sides.Set(side, 10 + side, 20 + side);
    // Sides 4 and 5 store one identifier, so the second values 24 and 25 are dropped and Get1(4)
    // gives 14.
    EXPECT_EQ(sides, (SideProfile{10, 20, 11, 21, 12, 22, 13, 23, 14, 15}));
    EXPECT_EQ(sides.Get0(3), 13);
    EXPECT_EQ(sides.Get1(3), 23);
    EXPECT_EQ(sides.Get1(4), 14);
    EXPECT_THROW(sides.Get0(6), std::out_of_range);
}

TEST(ModuleLibraryLookups, FindCellsByTheirKeys) {
    Modules::ModuleLibrary library;
    library.cornerLookups = {{anyByteQube}, {{0, 1, E, E, E, E, E, E}}};
    library.Setup();
    // Values are reduced to a key first: 9, 4 becomes 0, 1 and is found, while 9, 9 becomes 0, 0
    // and is not. A cell full of 3 is enclosed at each corner and so matches anyByteQube, but
    // passing that key itself finds nothing.
    EXPECT_EQ(library.FindCornerLookup({9, 4, E, E, E, E, E, E}), 1);
    EXPECT_EQ(library.FindCornerLookup({9, 9, E, E, E, E, E, E}), -1);
    EXPECT_EQ(library.FindCornerLookup(ByteQube(3)), 0);
    EXPECT_EQ(library.FindCornerLookup(anyByteQube), -1);
}

TEST(ModuleLibraryLookups, StopAtARepeatedKey) {
    Modules::ModuleLibrary library;
    library.cornerLookups = {{ByteQube(E)}, {ByteQube(E)}, {anyByteQube}};
    CapturedLog log;
    library.Setup();
    EXPECT_EQ(log.errors.size(), 1u);
    // Setup stops at the repeat instead of skipping it, or the third key would make this 2.
    EXPECT_EQ(library.cornerDict.size(), 1u);
}

TEST(ModuleLibraryLookups, KnowOverlapsInEitherOrderButOnlyAsPosed) {
    const auto a = OrientedModule::OfDecor(60000, 1), b = OrientedModule::OfDecor(3, 6);
    Modules::ModuleLibrary library;
    library.decorOverlaps = {GetBidirectionalHash(a, b)};
    EXPECT_TRUE(library.GetDecorOverlap(a, b));
    EXPECT_TRUE(library.GetDecorOverlap(b, a));
    EXPECT_FALSE(library.GetDecorOverlap(a, OrientedModule::OfDecor(3, 5)));
}

}  // namespace
}  // namespace Vellmark
