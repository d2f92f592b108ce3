/*
 * Tests the generator that builds the irregular grid of quads piece by piece. Each bit rests on a
 * patch and on clusters, which touch three patches each, and counts of motivations tell which
 * pieces are still wanted. A test plans a region or asks for single bits, lets the generator work
 * under a budget, and reads vertices and quads back. Some results are held against fixed figures;
 * other tests check that pieces meet, that points find their quad, and that recycling pieces or
 * cutting the work short leaves the grid the same.
 */
#include "grid/grid_generator.h"

#include <bit>
#include <cfloat>
#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/extra_math.h"
#include "engine/gfx/mesh_renderer.h"
#include "render/material_master.h"
#include "render/world_meshes.h"
#include "support/test_engine.h"
#include "world/layer_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using namespace Qz::Hex;
using namespace Qz::Utils;
using HexPatch = GridGenerator::HexPatch;

// A budget is asked repeatedly during the work and stops it by answering false.
const GridGenerator::Budget kUnlimited = [] { return true; };

// The value depends on the order of the words as well as their content, so a reordered vertex list
// is noticed too.
class Digest {
public:
    void Add(uint32_t word) {
        // Unsigned arithmetic wraps by definition. The multiplication carries changes only towards
        // the high bits, and the shift below brings them down again.
        value = (value ^ word) * 16777619u;
        value ^= value >> 15;
    }

    uint32_t value = 2166136261u;
};

// What a town of one corner there asks for.
int3x2 RegionAround(int2 hexPos) {
    // These are limits for each cube axis on its own: round (0, 0) each runs from -96 to 96. The
    // two ends need not be positions whose axes sum to zero.
    return {HexMath::GetHex3(hexPos) - 96, HexMath::GetHex3(hexPos) + 96};
}

class GridTest : public testing::Test {
protected:
    GridGenerator& NewGrid() {
        auto& made = scene.AddChild().Add<GridGenerator>();
        // Bits hang under the generator's own node, so several generators in one scene keep theirs
        // apart.
        made.bitContainer = &made.node();
        return made;
    }

    void Finish() {
        while (grid.IterateBits(kUnlimited)) continue;
    }

    // Planning only settles which bits are wanted; the iteration after it does the work.
    void Generate(int2 around) {
        grid.PlanBits(RegionAround(around));
        Finish();
    }

    // Every count must be what the pieces above it hold.
    void ExpectCountsToAgree() const {
        // Counts afresh from the top down. A wanted bit counts on its patch and, while it needs
        // them, on its six clusters; a wanted cluster that is not done counts on its three
        // patches. Clusters must be gone through before patches, because they add to the patch
        // counts. Pieces that nothing wants read 0 from the maps.
        std::unordered_map<int2, int> onPatches, onClusters;
        for (const GridBit* bit : grid.bits) {
            ASSERT_LE(bit->motivations, 1);
            ASSERT_EQ(bit->node().activeSelf(),
                      bit->motivations > 0 && bit->done() && bit->patchDone);
            if (bit->motivations == 0) continue;
            ++onPatches[bit->hexPos];
            for (int corner = 0; corner < 6 && bit->needsClusters(); ++corner) {
                ++onClusters[bit->hexPos + GridGenerator::GetClusterOffset(corner)];
            }
        }
        for (const auto& cluster : grid.clusters) {
            ASSERT_EQ(cluster->motivations.count, onClusters[cluster->hexPos]);
            if (cluster->motivations.count == 0 || cluster->done) continue;
            for (const int2& patch : GridGenerator::GetClusterPatches(cluster->hexPos))
                ++onPatches[patch];
        }
        for (const auto& patch : grid.patches)
            ASSERT_EQ(patch->motivations.count, onPatches[patch->hexPos]);
    }

    // The order matters: the engine must exist before the nodes and outlive them, and grid comes
    // last because its initializer adds to scene.
    TestEngine engine;
    Node scene;  // dormant: the generator needs no frames
    GridGenerator& grid = NewGrid();
};

// For cube coordinates, which sum to zero, the largest difference is the number of steps: from (0,
// 0, 0) to (72, -72, 0) it is 72.
int CubeDistance(int3 a, int3 b) {
    const int3 apart = glm::abs(a - b);
    return std::max({apart.x, apart.y, apart.z});
}

// Solved for a and b, the lattice gives 2x + y = 216a and x - y = 216b, so both must divide
// evenly. For (144, -72) both are 216, hence a = b = 1.
bool IsPatchCentre(int2 hexPos) {
    // On the lattice a * (72, 72) + b * (72, -144).
    return (2 * hexPos.x + hexPos.y) % 216 == 0 && (hexPos.x - hexPos.y) % 216 == 0;
}

TEST(GridPositionsTest, PatchesAndClustersAreFoundRoundAnyPosition) {
    EXPECT_EQ(GridGenerator::GetPatchOffset({72, -72}), int2(72, 0));
    EXPECT_EQ(GridGenerator::GetClusterPatches({72, -72}),
              (std::array<int2, 3>{int2(144, -72), int2(72, -144), int2(0, 0)}));
    const float2 corner = GridGenerator::HexToPlane(int3(72, -72, 0));
    EXPECT_FLOAT_EQ(corner.x, 7.5856237f);
    EXPECT_FLOAT_EQ(corner.y, -4.3795614f);

    EXPECT_EQ(GridGenerator::GetClosestClusterPos(int3(0)), int3(0));
    // Steps of 7 and 5 share no factor with 72, so the samples do not keep to the lines of the
    // lattice.
    for (int x = -300; x <= 300; x += 7) {
        for (int y = -300; y <= 300; y += 5) {
            const int3 hexPos = HexMath::GetHex3(int2(x, y));
            const int3 cluster = GridGenerator::GetClosestClusterPos(hexPos);
            bool holds = false;
            for (const int2& patch : GridGenerator::GetClusterPatches(HexMath::GetHex2(cluster))) {
                ASSERT_TRUE(IsPatchCentre(patch)) << x << ", " << y;
                ASSERT_EQ(CubeDistance(HexMath::GetHex3(patch), cluster), 72) << x << ", " << y;
                // The position must lie in at least one of the three patches that meet at the
                // cluster found for it.
                holds = holds || CubeDistance(HexMath::GetHex3(patch), hexPos) <= 72;
            }
            EXPECT_TRUE(holds) << x << ", " << y;
        }
    }
}

// The vertex query reads a shared vertex from each patch that holds it, and from no other.
TEST_F(GridTest, TheSlotsOfAVertexNameEveryPatchThatHoldsIt) {
    Generate({0, 0});
    const HexPatch& middle = *grid.patchDict.at({0, 0});
    std::vector<int3> around;
    for (const auto& patch : grid.patches) around.push_back(HexMath::GetHex3(patch->hexPos));
    ASSERT_GE(around.size(), 7u);
    std::map<int, int> slotCounts;
    for (const int2& vertex : middle.verts) {
        const int3 hexPos = HexMath::GetHex3(vertex);
        std::set<std::array<int, 3>> expected, named;
        for (const int3& centre : around) {
            // The expected patches are found by measuring: a patch holds positions up to 72 from
            // its centre, its rim included.
            if (CubeDistance(centre, hexPos) <= 72) expected.insert({centre.x, centre.y, centre.z});
        }
        const GridGenerator::PatchSlots slots = GridGenerator::HexToPatchHexes(hexPos);
        for (int slot = 0; slot < 3; ++slot) {
            const int3 centre = slots.patchPositions[slot];
            if (slots.mask >> slot & 1) named.insert({centre.x, centre.y, centre.z});
        }
        EXPECT_EQ(named, expected) << vertex.x << ", " << vertex.y;
        // A set hides duplicates, so the bits are counted too; two slots naming the same patch
        // would pass the check above.
        EXPECT_EQ(std::popcount(slots.mask), std::ssize(expected)) << vertex.x << ", " << vertex.y;
        ++slotCounts[std::popcount(slots.mask)];
    }
    // The centre, the inside of the sides and the corners.
    EXPECT_EQ(slotCounts[3], 6);
    EXPECT_GT(slotCounts[2], 6);
    EXPECT_EQ(GridGenerator::HexToPatchHexes(int3(0)).mask, 1);
}

// Saved towns depend on these figures, which were worked out apart from this code.
TEST_F(GridTest, PatchesMatchTheReferenceBitForBit) {
    struct Reference {
        int2 centre;
        size_t verts;
        uint32_t topology, positions;
        // On a line from the centre to a corner, the arccosine's last bit picks between two blends.
        float2 meanOnSpokes;
    };
    const Reference references[] = {
        {{0, 0}, 217, 0xe1d10342, 0x8e2a53a4, {-0.1238826f, 0.0047678f}},
        {{72, 72}, 233, 0x7e3962f7, 0x253f1352, {7.269675f, 13.015939f}},
        {{144, -72}, 225, 0xec3ae7b1, 0xc579fbf5, {15.256279f, 0.1268336f}},
    };
    // The region reaches into the neighbouring patches, so the bits of all three references become
    // ready.
    Generate({0, 0});
    for (const Reference& reference : references) {
        const HexPatch& patch = *grid.patchDict.at(reference.centre);
        ASSERT_EQ(patch.verts.size(), reference.verts);
        Digest topology, positions;
        float2 sumOnSpokes;
        float onSpokes = 0;
        for (size_t i = 0; i < patch.verts.size(); ++i) {
            topology.Add(patch.verts[i].x);
            topology.Add(patch.verts[i].y);
            const float2 position = grid.FindReadyBit(reference.centre)->verts[i];
            // A zero in the offset marks the lines from the centre to the corners, as in the
            // corner offset (72, -72, 0). These positions are compared by their mean, the rest bit
            // by bit.
            if (glm::any(glm::equal(HexMath::GetHex3(patch.verts[i] - patch.hexPos), int3(0)))) {
                sumOnSpokes += position;
                ++onSpokes;
            } else {
                positions.Add(std::bit_cast<uint32_t>(position.x));
                positions.Add(std::bit_cast<uint32_t>(position.y));
            }
        }
        for (const uint8_t index : patch.quads) topology.Add(index);
        EXPECT_EQ(topology.value, reference.topology);
        EXPECT_EQ(positions.value, reference.positions);
        EXPECT_LT(glm::distance(sumOnSpokes / onSpokes, reference.meanOnSpokes), 1e-5f);
    }
}

TEST_F(GridTest, EveryVertexIsRingedClockwiseAlsoAcrossBorders) {
    for (const int2& centre : {int2(0, 0), int2(-2592, -3888), int2(999'936)}) {
        Generate(centre);
        const HexPatch& patch = *grid.patchDict.at(centre);
        for (const int2& hexPos : patch.verts) {
            const Quads::Vert vert = grid.GetVertOrIterate(hexPos);
            // The quads round a vertex must close to a full turn. On the patch's rim that takes
            // quads from the neighbours as well.
            ASSERT_NEAR(vert.angle, 360, 5) << hexPos.x << ", " << hexPos.y;
            for (int i = 0; i < vert.quadCount; ++i) {
                const Quads::Quad &quad = vert.GetQuad(i),
                                  &next = vert.GetQuad((i + 1) % vert.quadCount);
                EXPECT_TRUE(quad.ContainsVert(hexPos));
                // The cross product is negative when the next quad follows clockwise. The index
                // wraps, so the last quad is compared with the first.
                EXPECT_LT(ExtraMath::Cross2(quad.planePos() - vert.planePos,
                                            next.planePos() - vert.planePos),
                          0);
            }
            const float2 nearby = Lerp(vert.planePos, vert.GetQuad(0).planePos(), 0.5f);
            EXPECT_EQ(grid.GetClostestVertPosition(nearby).hexPos, hexPos);
        }
    }
}

// A load waits for each of its corners to become valid.
TEST_F(GridTest, APositionThatIsNoVertexIsValidButNotFull) {
    Generate({0, 0});
    const std::vector<int2>& verts = grid.patchDict.at({0, 0})->verts;
    for (int x = -72; x <= 72; ++x) {
        // Keeps the third axis, -x - y, within 72 too: for x = 50, y runs from -72 to 22.
        for (int y = std::max(-72, -72 - x); y <= std::min(72, 72 - x); ++y) {
            const Quads::Vert vert = grid.GetVertOrIterate({x, y});
            ASSERT_TRUE(vert.validPosition()) << x << ", " << y;
            ASSERT_EQ(vert.full(), std::ranges::find(verts, int2(x, y)) != verts.end());
        }
    }
}

TEST_F(GridTest, EveryPointOfTheWantedRegionLiesInAQuad) {
    // The farthest corner of the sampled square, (24, 24) in the plane, lies about 311 hex steps
    // out, just inside the 320 planned.
    grid.PlanBits({int3(-320), int3(320)});
    Finish();
    // The first two lie in quads that relaxation has moved unusually far.
    std::vector<float2> points{{-6.7f, 3.35f}, {16.784f, 12.783f}};
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-24, 24);
    while (points.size() < 20'000) points.push_back({coordinate(random), coordinate(random)});
    for (const float2& point : points) {
        const Quads::Quad quad = grid.GetQuad(point);
        ASSERT_TRUE(quad.IsValid()) << point.x << ", " << point.y;
        // The inverse of the bilinear blend gives the point's place in the quad, which checks that
        // the quad found really holds it.
        ASSERT_GE(ExtraMath::InvBilinear(quad.p0, quad.p1, quad.p2, quad.p3, point).x, 0);
    }
    for (const float x : {500.0f, 1e30f, NAN})
        EXPECT_FALSE(grid.GetClostestVertPosition({x, 0}).validPosition());
}

// The blend's rounding grows with the distance from the origin. It must not tear the grid along
// the borders of bits, where a tap would then find no quad.
TEST_F(GridTest, NeighbouringBitsMeetAlsoFarFromTheOrigin) {
    for (const int2& centre : {int2(6264, 0), int2(12312, 0)}) {
        const int3 middle = HexMath::GetHex3(centre);
        grid.PlanBits({middle - 320, middle + 320});
        Finish();
        std::unordered_map<int2, float2> shared;
        for (const GridBit* bit : grid.bits) {
            if (bit->motivations == 0) continue;
            const std::vector<int2>& verts = grid.patchDict.at(bit->hexPos)->verts;
            for (size_t i = 0; i < verts.size(); ++i) {
                // The first bit to bring a vertex sets its position; try_emplace leaves that alone
                // when a neighbour brings its own copy.
                const float2 first = shared.try_emplace(verts[i], bit->verts[i]).first->second;
                // The tolerance grows with distance, as the spacing of floats does. Round (12312,
                // 0), about 1498 from the origin, it is some 0.0014.
                const float roundOff = 8 * FLT_EPSILON * glm::length(first);
                ASSERT_LE(glm::distance(first, bit->verts[i]), roundOff)
                    << verts[i].x << ", " << verts[i].y;
            }
        }
        std::mt19937 random(3);
        std::uniform_real_distribution<float> offset(-24, 24);
        for (int i = 0; i < 100'000; ++i) {
            const float2 point =
                GridGenerator::HexToPlane(centre) + float2(offset(random), offset(random));
            ASSERT_TRUE(grid.GetQuad(point).IsValid()) << point.x << ", " << point.y;
        }
    }
}

// Two quads meet along each edge, which rounding may leave slightly apart or slightly over each
// other, and along the borders of bits the two copies of a vertex need not agree to the last bit.
// A tap on the edge must still find one of the two.
TEST_F(GridTest, APointOnAnEdgeFindsOneOfTheTwoQuadsThatShareIt) {
    for (const int2& centre : {int2(0, 0), int2(12312, 0)}) {
        Generate(centre);
        // One quad's view of an edge, with the ends as its own bit has them.
        struct Side {
            int2 bitPos;
            int2 from, to;
            float2 start, end;
        };
        std::map<std::array<int, 4>, std::vector<Side>> edges;
        for (const GridBit* bit : grid.bits) {
            if (!grid.FindReadyBit(bit->hexPos)) continue;
            const HexPatch& patch = *grid.patchDict.at(bit->hexPos);
            for (int index = 0; index < patch.quadCount(); ++index) {
                const Quads::Quad quad = MakeQuad(patch, *bit, index);
                for (int corner = 0; corner < 4; ++corner) {
                    const int2 from = quad.GetVert(corner), to = quad.GetVert((corner + 1) % 4);
                    std::array key{from.x, from.y, to.x, to.y};
                    // Two quads can run along their common edge in opposite directions. Putting
                    // the lesser end first gives both the same key.
                    if (std::pair{to.x, to.y} < std::pair{from.x, from.y})
                        key = {to.x, to.y, from.x, from.y};
                    edges[key].push_back({bit->hexPos, from, to, quad.GetPlanePos(corner),
                                          quad.GetPlanePos((corner + 1) % 4)});
                }
            }
        }
        int tested[2] = {}, missed[2] = {};
        for (const auto& [key, sides] : edges) {
            if (sides.size() < 2) continue;  // the rim of the generated region
            ASSERT_EQ(sides.size(), 2u);
            const bool border = sides[0].bitPos != sides[1].bitPos;
            for (const Side& side : sides) {
                for (const float along : {0.5f, 0.01f, 0.1f, 0.25f, 1 / 3.0f, 0.75f, 0.9f, 0.99f}) {
                    const float2 point = Lerp(side.start, side.end, along);
                    const Quads::Quad quad = grid.GetQuad(point);
                    ++tested[border];
                    // Only the two quads on this edge have both of its ends as vertices, so either
                    // one will do.
                    if (quad.ContainsVert(side.from) && quad.ContainsVert(side.to)) continue;
                    ++missed[border];
                }
            }
        }
        // Both kinds of edge must be tried often enough for zero misses to mean something.
        EXPECT_GT(tested[0], 10'000);
        EXPECT_GT(tested[1], 1'000);
        EXPECT_EQ(missed[0], 0) << "of " << tested[0] << " on inner edges round " << centre.x;
        EXPECT_EQ(missed[1], 0) << "of " << tested[1] << " on borders round " << centre.x;
    }
}

TEST_F(GridTest, AVertexQueryWorksOnlyOnWantedBitsAndWithinItsBudget) {
    // Even an unlimited budget builds nothing that has not been asked for.
    EXPECT_FALSE(grid.GetVertOrIterate({0, 0}, kUnlimited).validPosition());
    grid.PlanBits(RegionAround({0, 0}));
    EXPECT_EQ(grid.bits.size(), 7u);
    EXPECT_FALSE(grid.GetVertOrIterate({0, 0}).validPosition());
    // This budget answers true 399 times, too few to finish the vertex.
    int steps = 400;
    EXPECT_FALSE(grid.GetVertOrIterate({0, 0}, [&] { return --steps > 0; }).validPosition());

    EXPECT_TRUE(grid.GetVertOrIterate({0, 0}, kUnlimited).full());
    // Seven bits are wanted, but a query at a patch's centre completes only the one it needs.
    EXPECT_EQ(std::ranges::count_if(grid.bits, &GridBit::done), 1);

    grid.UnmotivateBit(*grid.bitDict.at({0, 0}));
    // An unwanted bit must not be read even when its data is finished, since it may be reused for
    // another place.
    EXPECT_FALSE(grid.GetVertOrIterate({0, 0}, kUnlimited).validPosition());
    EXPECT_FALSE(grid.GetQuad({0.1f, 0.1f}).IsValid());
}

TEST_F(GridTest, ABitGivenUpAtAnyStageComesOutTheSameThoughItsPiecesWereRecycled) {
    GridGenerator& fresh = NewGrid();
    const GridBit& expected = fresh.MotivateBit({0, 0});
    while (fresh.IterateBits(kUnlimited)) continue;

    using enum GridBit::State;
    for (const GridBit::State stage : {Clusters, Verts, Relax, Compose, Mesh, Done}) {
        GridGenerator& other = NewGrid();
        // Neighbours share pieces, so moving these far apart takes those of the bit under test
        // as well. They stand before it in the list, and so it is not recycled itself.
        const std::array wanderers{&other.MotivateBit({720, 720}), &other.MotivateBit({792, 792}),
                                   &other.MotivateBit({864, 648}), &other.MotivateBit({792, 576})};
        // The work goes on at least to the stage under test and until clusterCount is 3, so the
        // bit holds shared pieces when it is given up.
        GridBit& bit = other.MotivateBit({0, 0});
        while (bit.state < stage || bit.clusterCount < 3) other.IterateBit(bit, kUnlimited);
        other.UnmotivateBit(bit);
        for (GridBit* wanderer : wanderers) other.UnmotivateBit(*wanderer);
        // Four new bits take the place of the four wanderers, which leaves the bit under test free
        // but uses up its pieces.
        for (int i = 1; i <= 4; ++i) other.MotivateBit(int2(-720 * i));
        // Checks the premise that the bit's patch and one of its clusters have really gone
        // elsewhere.
        ASSERT_FALSE(other.patchDict.contains({0, 0}));
        ASSERT_FALSE(other.clusterDict.contains(GridGenerator::GetClusterOffset()));

        // The same object comes back, so anything left over from the earlier stage would show in
        // its vertices.
        ASSERT_EQ(&other.MotivateBit({0, 0}), &bit);
        ASSERT_TRUE(other.GetVertOrIterate({0, 0}, kUnlimited).full());
        EXPECT_EQ(bit.verts, expected.verts) << static_cast<int>(stage);
    }
}

TEST_F(GridTest, WanderingWithWorkCutAtRandomKeepsTheCountsAndTheGrid) {
    Generate({0, 0});
    // This is a copy, since the moves below reuse bits along with their vectors.
    const std::vector<float2> before = grid.FindReadyBit({72, 72})->verts;

    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int move = 0; move < 40; ++move) {
        grid.PlanBits(RegionAround({below(600) - 300, below(600) - 300}));
        // Drawn afresh for each move, so the work breaks off at varying stages; a draw of 0 or 1
        // allows no work at all.
        int steps = below(4000);
        const GridGenerator::Budget budget = [&] { return --steps > 0; };
        while (budget() && grid.IterateBits(budget)) continue;
        // A failed ASSERT leaves only the helper it stands in; this macro ends the test as well.
        ASSERT_NO_FATAL_FAILURE(ExpectCountsToAgree());
    }
    Generate({0, 0});
    ExpectCountsToAgree();
    EXPECT_EQ(grid.FindReadyBit({72, 72})->verts, before);
    // Seven bits are wanted at the end. The bound shows that forty moves reuse bits and do not
    // pile up new ones.
    EXPECT_LE(grid.bits.size(), 20u);
}

TEST_F(GridTest, TheOverlayCoversEachBitAndGoesBackToThePoolWithIt) {
    // These are set before the bit is made, because its overlay is built along with it.
    grid.master = &scene.AddChild().Add<WorldMaster>();
    grid.master->worldMeshes = &scene.AddChild().Add<WorldMeshes>();
    grid.master->materialMaster = &scene.AddChild().Add<MaterialMaster>();
    GridBit& bit = grid.MotivateBit({144, -72});
    Finish();

    ASSERT_EQ(bit.node().childCount(), 6);
    const Node& last = bit.node().lastChild();
    const MeshData& mesh = last.Get<MeshRenderer>().mesh()->data();
    EXPECT_EQ(last.layer(), LayerMaster::gridLayer());
    // The last mesh has 25 quads with five vertices and four triangles each. Its end turns out
    // below to be quad 199, so the five meshes before it share the other 175.
    ASSERT_EQ(mesh.vertexCount(), 25 * 5);
    EXPECT_EQ(mesh.triangles.size(), 25u * 12);
    const Quads::Quad quad =
        grid.GetQuad(ExtraMath::GetXZ(last.TransformPoint(mesh.positions.back())));
    EXPECT_EQ(quad.quadIndex, 199);
    // The texture coordinate is the mean hex position of the quad's four vertices, so four times
    // it is their sum.
    EXPECT_EQ(mesh.uv0.back() * 4.0f, float2(quad.hexPosSum()));

    grid.UnmotivateBit(bit);
    ASSERT_EQ(&grid.MotivateBit({0, 0}), &bit);
    // A bit moved to another place must start bare, with its six meshes back under the pool's
    // node.
    EXPECT_EQ(bit.node().childCount(), 0);
    EXPECT_EQ(grid.master->worldMeshes->node().childCount(), 6);
}

}  // namespace
}  // namespace Vellmark
