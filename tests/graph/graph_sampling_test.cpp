/*
 * Aims points at the graph and checks what it answers: which qube holds a point, which way the
 * surface round it faces, how much is covered and where the flow field leads. The sampling tests
 * lay blocks, walk the squares that come of them and compute points from the squares' own corners,
 * so the grid itself is the measure. The flow tests share a pavement with a target over it, run
 * frames until the field has spread and read the cells over the pavement.
 */
#include "core/extra_math.h"
#include "graph/flow.h"
#include "graph/graph_fixture.h"
#include "grid/grid_generator.h"

namespace {

using namespace Vellmark;
using namespace Vellmark::Graphs;
using Qz::Utils::ExtraMath::GetXYZfromXZ;
using Qz::Utils::ExtraMath::GetXZ;

MATCHER_P2(IsSample, normal, coverage, "") {
    *result_listener << "normal " << arg.normal.x << ", " << arg.normal.y << ", " << arg.normal.z
                     << " and coverage " << arg.coverage;
    return glm::distance(arg.normal, normal) < 1e-3f && std::abs(arg.coverage - coverage) < 1e-3f;
}

// Corners run round the square, so the far side is blended from p[3] to p[2] to keep u running the
// same way on both sides: (1, 0) gives p[1], (1, 1) gives p[2] and (0, 1) gives p[3].
float3 PointIn(const Square& square, float u, float v, float y) {
    const auto p = square.cornerPlanePositions();
    return GetXYZfromXZ(Lerp(Lerp(p[0], p[1], u), Lerp(p[3], p[2], u), v), y);
}

class GraphSampling : public GraphFixture {};

TEST_F(GraphSampling, EveryQubeIsFoundOutToItsTips) {
    float longest = 0;
    // A place where the grid has drifted far from its hex positions, and one with a very long quad.
    for (const int2& place : {int2(72, 72), int2(6408, -6192)}) {
        GoTo(place);
        for (const int2& site : VerticesAround(GridGenerator::HexToPlane(place), 7)) Add(site, 0);
        for (const Square& square : graph().allSquares()) {
            for (const float2& uv : {float2(0, 0), float2(1, 0), float2(1, 1), float2(0, 1)}) {
                // A corner is shared with other squares, so the point is drawn in a little to
                // belong to this square alone.
                const float2 inside = glm::clamp(uv, 0.002f, 0.998f);
                const float3 tip = PointIn(square, inside.x, inside.y, 0);
                longest = std::max(longest, glm::distance(tip, square.node().position()));
                ASSERT_EQ(graph().GetQubeWithContext(tip).qube, &square.qubes()[0]);
            }
        }
    }
    // Guards the choice of places: some tip must lie about 1.45 from its node, the root of 2.1, or
    // no long quad was tried.
    EXPECT_GT(longest * longest, 2.1f);
}

// A lone block's bounds are one point, and its squares reach furthest beyond them. Round these two
// their far corners stand 31 and 34 cube units out, the most found over 400 patches.
TEST_F(GraphSampling, TheSquaresOfALoneBlockAreFoundOutToTheirFarCorners) {
    for (const int2& block : {int2(0, -72), int2(24696, 130680)}) {
        GoTo(block);
        Add(block, 0);
        Settle();
        const float3 cube(Qz::Hex::HexMath::GetHex3(block));
        float reach = 0;
        for (const Square& square : graph().allSquares()) {
            const float2 middle = GetXZ(square.node().position());
            for (const float2& corner : square.cornerPlanePositions()) {
                const float3 out = glm::abs(GridGenerator::PlaneToHex(corner) - cube);
                // In cube coordinates the largest of the three differences is the distance in hex
                // steps.
                reach = std::max({reach, out.x, out.y, out.z});
                const float3 tip = GetXYZfromXZ(Lerp(corner, middle, 0.01f), 0);
                ASSERT_EQ(graph().GetQubeWithContext(tip).qube, &square.qubes()[0]);
            }
        }
        EXPECT_GT(reach, 31);
    }
}

// Inside, or on an edge, by the edge test that the squares are searched with.
bool Holds(const Square& square, float2 point) {
    const auto p = square.cornerPlanePositions();
    for (int k = 0; k < 4; ++k) {
        const float2 edge = p[(k + 1) % 4] - p[k];
        // The vector (edge.y, -edge.x) is the edge turned to its inner side. For an edge along (0,
        // 1) it is (1, 0), so points with a greater x pass. Zero means on the edge and counts as
        // inside.
        if (glm::dot(point - p[k], float2(edge.y, -edge.x)) < 0) return false;
    }
    return true;
}

// Rounding can leave a point on the edge of two squares outside both, and it would read as open
// sea. Such a point finds one of the two; a point that only one holds exactly finds that one, as
// ever.
TEST_F(GraphSampling, APointOnTheEdgeOfTwoSquaresFindsOneOfThem) {
    for (const int2& place : {int2(0, 0), int2(24696, 130680)}) {
        GoTo(place);
        for (const int2& site : VerticesAround(GridGenerator::HexToPlane(place), 7)) Add(site, 0);
        Settle();
        int tested = 0, missed = 0, strayed = 0;
        for (const Square& square : graph().allSquares()) {
            const auto p = square.cornerPlanePositions();
            for (int edge = 0; edge < 4; ++edge) {
                const Square* other = square.GetRelation(edge).square;
                if (!other) continue;
                for (const float along : {0.01f, 0.1f, 0.25f, 1 / 3.0f, 0.5f, 0.75f, 0.9f, 0.99f}) {
                    const float2 point = Lerp(p[edge], p[(edge + 1) % 4], along);
                    const Qube* found = graph().GetQubeWithContext(GetXYZfromXZ(point, 0)).qube;
                    ++tested;
                    const bool mine = found == &square.qubes()[0];
                    const bool theirs = found == &other->qubes()[0];
                    if (!mine && !theirs) {
                        ++missed;
                    } else if (Holds(square, point) != Holds(*other, point)) {
                        // Just one of the two holds the point here, so finding the other one
                        // counts as straying.
                        strayed += Holds(square, point) ? theirs : mine;
                    }
                }
            }
        }
        // Keeps the two zeros below from passing on a tiny sample.
        EXPECT_GT(tested, 5'000);
        EXPECT_EQ(missed, 0) << "of " << tested << " round " << place.x;
        EXPECT_EQ(strayed, 0) << "of " << tested << " round " << place.x;
    }
}

TEST_F(GraphSampling, WhereThereIsNoQubeOnlyTheSeaIsSolid) {
    // The sea's surface lies at height 0, and coverage falls as the point rises: half at 0, a
    // quarter at 0.25, and full well below.
    EXPECT_THAT(graph().SampleNormalCoverage({0, 0, 0}), IsSample(kUp, 0.5f));
    Add({0, 0}, 0);
    // This block stands apart from the quay and makes the town taller than the first point below,
    // which still has no qube.
    Add(VertexNear({6, 0}), 5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float3 quay = BlockCenter({0, 0}, 0);
    for (const float3& point : {quay + kUp * 2.0f, quay + kUp * 1e30f, float3(nan)}) {
        EXPECT_EQ(graph().GetQubeWithContext(point).level, -1);
        EXPECT_THAT(graph().SampleNormalCoverage(point), IsSample(float3(0), 0));
    }
    EXPECT_THAT(graph().SampleNormalCoverage(quay - kUp * 3.0f), IsSample(kUp, 1));
    EXPECT_THAT(graph().SampleNormalCoverage({3, 0.25f, 0}), IsSample(kUp, 0.25f));
}

TEST_F(GraphSampling, TheSurfacePointsAwayFromTheBlocks) {
    Add({0, 0}, 0);
    const Square& square = graph().allSquares()[0];
    for (const Corner* corner : square.c) Add(corner->hexPos, 0);
    const float3 overPavement = PointIn(square, 0.3f, 0.6f, 1.25f);
    EXPECT_THAT(graph().SampleNormalCoverage(overPavement), IsSample(kUp * 0.375f, 0.25f));
    EXPECT_THAT(graph().SampleNormalCoverage(PointIn(square, 0.3f, 0.6f, 0.2f)),
                IsSample(float3(0), 1));
    Settle();
    // The static form samples a given node and must agree with the lookup by point.
    EXPECT_THAT(Graph::SampleNormalCoverage(overPavement, square.qubes()[1].node().lastChild()),
                IsSample(kUp * 0.375f, 0.25f));

    // A wall along each edge in turn, seen from the middle of the square.
    for (int edge = 0; edge < 4; ++edge) {
        const std::array wall{square.c[edge]->hexPos, square.c[(edge + 1) % 4]->hexPos};
        for (const int2& site : wall) EXPECT_TRUE(Add(site, 3) && Add(site, 4));
        const auto p = square.cornerPlanePositions();
        // The far corners less the near ones make twice the step from the wall's edge to the
        // opposite edge. Divided by four below, that is half the step: on a square with sides of 1
        // the difference is 2 and the expected normal 0.5 long.
        const float2 across = (p[(edge + 2) % 4] + p[(edge + 3) % 4] - p[edge] - p[(edge + 1) % 4]);
        EXPECT_THAT(graph().SampleNormalCoverage(PointIn(square, 0.5f, 0.5f, 4.2f)),
                    IsSample(GetXYZfromXZ(across / 4.0f), 0.5f));
        for (const int2& site : wall) EXPECT_TRUE(Remove(site, 3) && Remove(site, 4));
    }
}

class FlowField : public GraphFixture {
protected:
    // A pavement, with a target over its western end.
    FlowField() {
        for (const int2& site : VerticesAround(float2(0), 4)) Add(site, 0);
        Settle();
        Node& flow = root().AddChild();
        flow.Add<Flow>().master = &world();
        target = &flow.AddChild().Add<FlowTarget>().node();
        // The members west and east have initializers, so they are set before this body runs
        // although they are declared further down.
        target->SetPosition(BlockCenter(west, 1) + float3(0.01f));
    }

    // Cell 1 lies on top of the pavement, since cell 0 is inside the block. The position must be
    // that of an existing corner.
    const FlowData& CellAt(int2 hexPos) { return graph().FindCorner(hexPos)->flowDatas[1]; }

    const int2 west = VertexNear({-3, 0}), east = VertexNear({3, 0});
    Node* target = nullptr;
};

TEST_F(FlowField, LeadsToTheTargetAndFollowsIt) {
    RunFrames(30);
    EXPECT_LT(CellAt(west).dist, 0.1f);
    EXPECT_NEAR(CellAt(east).dist, 7.5f, 1.5f);
    // A unit vector with x below -0.7 points west to within about 45 degrees.
    EXPECT_LT(Normalized(CellAt(east).dir).x, -0.7f);
    EXPECT_GT(graph().FindCorner(west)->flowDatas[0].dist, 1e30f) << "a block is closed";

    target->SetPosition(BlockCenter(east, 1) + float3(0.01f));
    RunFrames(30);
    EXPECT_NEAR(CellAt(west).dist, 7.5f, 1.5f);
    EXPECT_GT(Normalized(CellAt(west).dir).x, 0.7f);
}

TEST_F(FlowField, GoesOverAWall) {
    RunFrames(30);
    const float straight = CellAt(east).dist;
    // The wall runs out to 8 either way while the pavement ends about 4 from the middle, so no
    // path on the pavement leads round it.
    for (float z = -8; z <= 8; z += 0.25f) {
        for (const float x : {-0.3f, 0.3f}) {
            for (int height = 0; height <= 3; ++height) Add(VertexNear({x, z}), height);
        }
    }
    RunFrames(60);
    // The climb must lengthen the way, but only by a few steps, which shows that a path over the
    // top was found.
    EXPECT_GT(CellAt(east).dist, straight + 2);
    EXPECT_LT(CellAt(east).dist, straight + 6);
}

}  // namespace
