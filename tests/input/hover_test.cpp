/*
 * Checks which block and which neighbouring place the pointer picks, and what the highlight draws
 * for that choice. The first tests turn the camera, point at a world position through its place on
 * the screen and read the hover data. A rendered test compares pictures with the pointer on
 * different spots. The last test fills in the hover data by hand, calls the highlight's draw
 * directly and compares the recorded draws with a list it works out from the grid and the graph.
 * Camera and town must have settled before pointing, as the pointer's ray depends on both.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "graph/graph.h"
#include "graph/qube.h"
#include "graph/square.h"
#include "graph/voxel.h"
#include "grid/grid_generator.h"
#include "input/focus.h"
#include "input/hover_data.h"
#include "input/hover_hightlight.h"
#include "props/prop.h"
#include "render/material_master.h"
#include "support/test_world.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;

constexpr int2 kHere{0, 0};

class HoverTest : public testing::Test, public TestWorld {
protected:
    // Turns the camera to stand in that direction from the town.
    void LookFrom(float3 direction, float pitch) {
        Focus& focus = *world().focus;
        // The turn is a fraction from 0 to 1. The camera looks against the direction it stands in,
        // hence the minus signs: to stand towards +x it looks along -x, atan2 gives -0.25 of a
        // turn, and fract makes that 0.75.
        focus.rotationY = glm::fract(std::atan2(-direction.x, -direction.z) / (2 * kPi));
        // Also a fraction, not an angle: 0 is the lowest view and 1 the highest.
        focus.rotationX = pitch;
        Settle();
        RunSeconds(1);
    }
    void PointAt(float3 worldPos) { MoveMouse(ScreenPos(worldPos)); }
    MeshCollider& ColliderAt(int height) {
        return graph().FindVoxel(kHere, height)->node().Get<MeshCollider>();
    }

    const HoverData& hover = *world().hoverData;
};

TEST_F(HoverTest, TheSeaOffersItsNearestVertexWithinTheBuildingArea) {
    // Half a block below the centre is sea level, and the small shift to the side leaves the
    // nearest vertex to be found.
    PointAt(BlockCenter({9, 0}, 0) + float3(0.1f, -0.5f, 0.1f));
    EXPECT_EQ(hover.dstVert.hexPos, int2(9, 0));
    EXPECT_EQ(hover.dstHeight, 0);
    EXPECT_TRUE(hover.validAdd);
    EXPECT_FALSE(hover.validRemove);

    PointAt({0, 0, 13});
    EXPECT_FALSE(hover.validAdd);
}

TEST_F(HoverTest, EachSideOfABlockLeadsToTheVertexBeyondIt) {
    ASSERT_TRUE(Add(kHere, 0) && Add(kHere, 1));
    Settle();
    const float3 center = BlockCenter(kHere, 1);
    for (const int2& neighbour : {int2(0, -9), int2(-9, 9), int2(9, 0)}) {
        const float3 way = BlockCenter(neighbour, 1) - center;
        LookFrom(way, 0.3f);
        // The side stands about half way to the neighbour, so a point at 0.4 lies just behind it,
        // and a camera on that side meets the side first.
        PointAt(center + way * 0.4f);
        EXPECT_EQ(hover.voxel, graph().FindVoxel(kHere, 1));
        EXPECT_EQ(hover.dstVert.hexPos, neighbour);
        EXPECT_EQ(hover.dstHeight, 1);
        EXPECT_TRUE(hover.validAdd && hover.validRemove);
        // The two quads that the highlight draws are those along that edge.
        EXPECT_TRUE(hover.srcVert.GetQuad(hover.side).ContainsVert(neighbour));
        // The neighbour lies on an edge that two quads share: the one numbered side and the next,
        // counted round, so side 2 goes with quad 0.
        EXPECT_TRUE(hover.srcVert.GetQuad((hover.side + 1) % 3).ContainsVert(neighbour));
    }
}

// The sea nearest to a quay but outside its collider counts as the quay's side. With the collider
// switched off, all of that sea is such.
TEST_F(HoverTest, TheSeaBesideAQuayLeadsBeyondItUnlessThatPlaceIsTaken) {
    constexpr int2 kNextDoor{9, 0};
    ASSERT_TRUE(Add(kHere, 0));
    LookFrom(kForward, 1);
    const float3 sea = Lerp(BlockCenter(kHere, 0), BlockCenter(kNextDoor, 0), 0.15f) - 0.5f * kUp;
    for (const bool taken : {false, true}) {
        if (taken) {
            ASSERT_TRUE(Add(kNextDoor, 0));
        }
        Settle();
        Voxel& quay = *graph().FindVoxel(kHere, 0);
        // Lets the ray pass through the quay to the sea at 0.15 of the way, which is still nearest
        // to the quay.
        quay.node().Get<MeshCollider>().SetEnabled(false);
        PointAt(sea);
        EXPECT_EQ(hover.voxel, &quay);
        EXPECT_EQ(hover.dstVert.hexPos, kNextDoor);
        EXPECT_TRUE(hover.validRemove);
        EXPECT_EQ(hover.occupied, taken);
        EXPECT_EQ(hover.validAdd, !taken);
        quay.node().Get<MeshCollider>().SetEnabled(true);
    }
}

TEST_F(HoverTest, TopAndBottomLeadUpAndDownWithinTheHeightsThereAre) {
    for (const int height : {6, 255}) {
        Load({});
        ASSERT_TRUE(Add(kHere, height));
        world().focus->panHeight = 1;
        LookFrom(kForward, 1);
        PointAt(BlockCenter(kHere, height));
        EXPECT_EQ(hover.dstHeight, height + 1);
        // Height 255 is the last there is: the hover still leads to 256, but nothing can be added
        // there.
        EXPECT_EQ(hover.validAdd, height < 255);

        // From the lowest view the camera looks up at a block this high and meets its underside.
        LookFrom(kForward, 0);
        PointAt(BlockCenter(kHere, height) - kUp * 0.5f);
        if (height < 255) {
            EXPECT_EQ(hover.dstHeight, height - 1);
        }
    }
}

TEST_F(HoverTest, SomethingOnTheLastClickLayerShieldsWhatIsBehindIt) {
    Node& shield = root().AddChild();
    shield.SetLayer(LayerNamed("LastClick"));
    shield.Add<BoxCollider>();
    world().hoverData->SetHover(ScreenPos(float3(0)));
    EXPECT_FALSE(hover.validAdd || hover.validRemove);
}

// Each pointing leaves every field with something to let go of: a side with its wedge and a height
// above the sea, or the sea beside a quay whose next place is taken. An undo then leaves nothing to
// add or remove, and pointing at what holds no block sets every field back as a pointing begins.
TEST_F(HoverTest, AnUndoAndAPointingAnewLetGoOfAllThatWasPointedAt) {
    constexpr int2 kNextDoor{9, 0};
    ASSERT_TRUE(Add(kHere, 0) && Add(kHere, 1) && Add(kNextDoor, 0));
    Settle();
    const float3 center = BlockCenter(kHere, 1);
    Node& shield = root().AddChild();
    shield.SetLayer(LayerNamed("LastClick"));
    auto& shieldCollider = shield.Add<BoxCollider>();
    // Three units wide, the box covers the whole block, so a pick at the block's centre ends at
    // the shield.
    shieldCollider.SetBox(center, float3(3));
    const auto pointAtSide = [&](int2 neighbour) {
        const float3 way = BlockCenter(neighbour, 1) - center;
        LookFrom(way, 0.3f);
        PointAt(center + way * 0.4f);
        ASSERT_EQ(hover.dstHeight, 1);
    };
    const auto pointAtSea = [&] {
        LookFrom(kForward, 1);
        // Both blocks of the column would stop the ray on its way down to the sea. They are
        // switched on again at once, as the other pointings need them.
        for (const int height : {0, 1}) ColliderAt(height).SetEnabled(false);
        PointAt(Lerp(BlockCenter(kHere, 0), BlockCenter(kNextDoor, 0), 0.15f) - 0.5f * kUp);
        for (const int height : {0, 1}) ColliderAt(height).SetEnabled(true);
        ASSERT_TRUE(hover.occupied);
    };
    const std::function<void()> pointings[] = {[&] {
                                                   pointAtSide({0, -9});
                                               },
                                               [&] {
                                                   pointAtSide({-9, 9});
                                               },
                                               [&] { pointAtSide(kNextDoor); }, pointAtSea};
    const auto expectNoVert = [](const Quads::Vert& vert) {
        EXPECT_EQ(vert.hexPos, int2(0));
        EXPECT_EQ(vert.planePos, float2(0));
        EXPECT_EQ(vert.quadCount, -1);
        EXPECT_EQ(vert.angle, 0);
    };
    int sides = 0;
    for (size_t i = 0; i < std::size(pointings); ++i) {
        SCOPED_TRACE(testing::Message() << "pointing " << i);
        const auto point = [&] {
            shieldCollider.SetEnabled(false);
            pointings[i]();
            ASSERT_TRUE(hover.validRemove && hover.voxel);
            ASSERT_NE(hover.dstVert.hexPos, hover.srcVert.hexPos);
            ASSERT_TRUE(hover.srcVert.validPosition() && hover.dstVert.validPosition());
        };
        point();
        // Adds up the wedges, as the check for side 0 above would prove nothing if each pointing
        // had 0 anyway.
        sides += hover.side;
        // Takes back the quay next door, the last block added. The block pointed at stays in
        // place, yet the hover must let go of it too.
        world().maker->Undo();
        EXPECT_EQ(hover.voxel, nullptr);
        EXPECT_EQ(hover.srcVert.quadCount, -1);
        EXPECT_EQ(hover.dstVert.quadCount, -1);
        EXPECT_FALSE(hover.validAdd || hover.validRemove);
        world().maker->Redo();
        Settle();

        point();
        shieldCollider.SetEnabled(true);
        world().hoverData->SetHover(ScreenPos(center));
        EXPECT_EQ(hover.voxel, nullptr);
        expectNoVert(hover.srcVert);
        expectNoVert(hover.dstVert);
        EXPECT_EQ(hover.dstHeight, 0);
        EXPECT_EQ(hover.side, 0);
        EXPECT_FALSE(hover.occupied);
        EXPECT_FALSE(hover.validAdd || hover.validRemove);
    }
    EXPECT_GT(sides, 0) << "some wedge to set back";
}

class HighlightTest : public testing::Test, public TestWorld {
protected:
    HighlightTest() : TestWorld(Output::Offscreen, {320, 240}) {}
};

TEST_F(HighlightTest, ItShowsWhereTheBlockWouldGoAndNowhereElse) {
    Load({.cam = {150, 0, 30}, .corners = {{0, 0, 1}}, .voxels = {{15, 0}}});
    clock().frameSeconds = 0;  // holds the sea still
    const float2 onSea = ScreenPosToAdd({18, -9}, 0), onQuay = ScreenPosToAdd(kHere, 1);
    const auto pictureAt = [this](float2 pixel) {
        MoveMouse(pixel);
        return engine().ReadScreen();
    };
    RunFrames();
    // The yardstick: a pixel counts as lit if it differs at all from this picture, which works
    // because the sea holds still.
    const Picture plain = engine().ReadScreen();
    const auto lit = [&](const Picture& picture, int2 pixel) {
        return picture.at(pixel.x, pixel.y) != plain.at(pixel.x, pixel.y);
    };

    const Picture overSea = pictureAt(onSea);
    EXPECT_TRUE(lit(overSea, onSea));
    EXPECT_FALSE(lit(overSea, onQuay));
    const Picture overQuay = pictureAt(onQuay);
    EXPECT_TRUE(lit(overQuay, onQuay));
    EXPECT_FALSE(lit(overQuay, onSea));
}

// A grid quad seen from one of its corners, as the highlight's frames are laid out: the corners
// from that one on, the middle, and the middles of the two edges that meet there.
struct QuadFrom {
    QuadFrom(const Quads::Quad& quad, int2 corner) {
        // Counts round from the given corner: if that is number 3, the order is 3, 0, 1, 2. So
        // at[1] and at[3] are its two neighbours, and the edges to them are nextEdge and lastEdge.
        const int first = quad.IndexOf(corner);
        for (int k = 0; k < 4; ++k) {
            const float2 plane = quad.GetPlanePos((first + k) % 4);
            at[k] = {plane.x, 0, plane.y};
        }
        middle = (at[0] + at[1] + at[2] + at[3]) / 4.0f;
        nextEdge = (at[0] + at[1]) / 2.0f;
        lastEdge = (at[0] + at[3]) / 2.0f;
    }

    std::array<float3, 4> at;
    float3 middle, nextEdge, lastEdge;
};

// The three vectors are the columns of the frame, and its inverse tells how far a point lies along
// each of them: the offset x itself becomes (1, 0, 0). They must not lie in one plane, or there is
// no inverse.
float4x4 InverseOfFrame(float3 x, float3 y, float3 z) {
    return glm::inverse(float4x4(float4(x, 0), float4(y, 0), float4(z, 0), float4(0, 0, 0, 1)));
}

bool Near(const float4x4& a, const float4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (glm::distance(a[column], b[column]) > 1e-4f) return false;
    }
    return true;
}

// The highlight's own draws of one frame, without the screen: which meshes, where, and the frame
// each hands the shader.
class HighlightDrawsTest : public testing::Test, public TestWorld {
protected:
    struct Draw {
        const Mesh* mesh;
        float4x4 matrix;
        float4x4 hoverMatrix;
    };

    // Empties the renderer's list of draws, lets the highlight alone add to it, and empties it
    // again after copying, so that neither other draws nor those of an earlier call mix in.
    std::vector<Draw> DrawnNow() {
        std::vector<Renderer::MeshDraw>& draws = Renderer::Instance()->frameDraws;
        draws.clear();
        world().hoverHightlight->Draw();
        std::vector<Draw> drawn;
        for (const Renderer::MeshDraw& draw : draws) {
            EXPECT_EQ(draw.material, world().hoverHightlight->drawMaterial);
            EXPECT_EQ(draw.layer, 0);
            drawn.push_back(
                {draw.mesh.get(), draw.matrix, draw.properties.Get<float4x4>("_HoverMatrix")});
        }
        draws.clear();
        return drawn;
    }

    // What the highlight must draw of one cell in a frame, and the parts of it that it must not:
    // every part that carries a mesh, up to the first prop, but water, fences and mirror images.
    struct Parts {
        std::vector<Draw> shown;
        int props = 0, fences = 0, mirrorImages = 0;
    };
    void AddCell(Parts& parts, int2 squareKey, int level, const float4x4& hoverMatrix) {
        const auto found = graph().squareDict.find(squareKey);
        // A quad without a square, or a square with nothing at this level, adds no parts, and so
        // nothing is expected to be drawn there.
        if (found == graph().squareDict.end() || !found->second->QubeAt(level)) return;
        const MaterialMaster& materials = *world().materialMaster;
        for (const Node& container : found->second->QubeAt(level)->node().children()) {
            // Starts afresh for each container. Within one, the first prop and the parts after it
            // count as props, whatever their material, so the order of the children matters.
            bool pastProps = false;
            for (const Node& part : container.children()) {
                pastProps = pastProps || part.TryGet<Prop>();
                const auto* renderer = part.TryGet<MeshRenderer>();
                if (!renderer) continue;
                const MaterialPtr& material = renderer->material();
                if (pastProps) {
                    ++parts.props;
                } else if (material == materials.waterMaterial) {
                    continue;
                } else if (material == materials.fenceMaterial) {
                    ++parts.fences;
                } else if (material == materials.mirrorHouseMaterial) {
                    ++parts.mirrorImages;
                } else {
                    parts.shown.push_back(
                        {renderer->mesh().get(), part.localToWorld(), hoverMatrix});
                }
            }
        }
    }
};

// A column of four blocks in a ring of three quays. For each kind of target: which cells are drawn
// once more, at which level and in which frame, or which flat quads on the sea; and that
// "_HoverPos" follows the vertex pointed at whatever is drawn. Level 0 is the sea's, so a quay's
// underside shows flat quads too, in a frame that points down.
TEST_F(HighlightDrawsTest, EachKindOfTargetHighlightsItsOwnCellsInTheirFrames) {
    constexpr int2 kNextDoor{9, 0}, kSea{18, -9};
    for (int height = 0; height < 4; ++height) ASSERT_TRUE(Add(kHere, height));
    for (const int2& neighbour : {int2(0, -9), int2(-9, 9), kNextDoor}) {
        ASSERT_TRUE(Add(neighbour, 0));
    }
    Settle();
    const Quads::Vert here = world().grid->GetVertOrIterate(kHere);
    ASSERT_TRUE(here.full());
    // One row below has side 2 and must wrap from the last quad to the first, which takes exactly
    // three quads.
    ASSERT_EQ(here.quadCount, 3);

    enum class Kind { Nothing, Ground, Vertical, Sideways };
    struct Case {
        const char* name;
        int2 source;
        int blockHeight;  // -1 on the sea
        int2 destination;
        int dstHeight;
        int side;
        bool insideBorders;
        bool full;
        Kind kind;
        // Vertical: the one level, and the height of the frame's third column.
        // Sideways: the block's level and the one above.
        int level;
        float rise;
    };
    // A vertical target lights the level between the block and its destination: from block 1 up to
    // 2 that is level 2, and from block 2 down to 1 it is level 2 as well. The sign of rise tells
    // the two apart. A block's side spans its own level and the one above, so those rows name the
    // lower of the two.
    const Case cases[] = {
        {"the sea", kSea, -1, kSea, 0, 0, true, true, Kind::Ground, 0, 0.5f},
        {"the top of a block", kHere, 1, kHere, 2, 0, true, true, Kind::Vertical, 2, 0.5f},
        {"the top of the column", kHere, 3, kHere, 4, 0, true, true, Kind::Vertical, 4, 0.5f},
        {"the underside of a block", kHere, 2, kHere, 1, 0, true, true, Kind::Vertical, 2, -0.5f},
        {"a quay's underside", kHere, 0, kHere, -1, 0, true, true, Kind::Ground, 0, -0.5f},
        {"a side", kHere, 1, kNextDoor, 1, 0, true, true, Kind::Sideways, 1, 0},
        {"a side across the last quad", kHere, 2, kNextDoor, 2, 2, true, true, Kind::Sideways, 2,
         0},
        {"a quay's side", kHere, 0, kNextDoor, 0, 1, true, true, Kind::Sideways, 0, 0},
        {"outside the building area", kSea, -1, kSea, 0, 0, false, true, Kind::Nothing, 0, 0},
        {"an incomplete vertex", kNextDoor, 0, kNextDoor, 1, 0, true, false, Kind::Nothing, 0, 0},
    };
    Parts allRows;  // of the cells drawn, the parts that must not be
    HoverData& hover = *world().hoverData;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        hover.srcVert = world().grid->GetVertOrIterate(row.source);
        // An angle of 0 makes the vertex count as incomplete. The next row assigns a new vertex,
        // so this does not carry over.
        if (!row.full) hover.srcVert.angle = 0;
        hover.dstVert = world().grid->GetVertOrIterate(row.destination);
        hover.voxel =
            row.blockHeight < 0 ? nullptr : graph().FindVoxel(row.source, row.blockHeight);
        ASSERT_EQ(hover.voxel == nullptr, row.blockHeight < 0);
        hover.dstHeight = row.dstHeight;
        hover.side = row.side;
        hover.insideBorders = row.insideBorders;

        std::vector<Draw> drawn = DrawnNow();
        const float2 vertex = hover.srcVert.planePos;
        EXPECT_EQ(Shader::globals().Get<float4>("_HoverPos"), float4(vertex, 0, 0));

        const int quadCount = hover.srcVert.quadCount;
        Parts parts;
        if (row.kind == Kind::Vertical) {
            // One cell for each quad round the vertex, all at the same level. The frame's first
            // two axes run from the quad's middle to the middles of the two edges at the source
            // corner, the third up or down.
            for (int i = 0; i < quadCount; ++i) {
                const Quads::Quad& quad = hover.srcVert.GetQuad(i);
                const QuadFrom view(quad, row.source);
                AddCell(parts, quad.hexPosSum(), row.level,
                        InverseOfFrame(view.nextEdge - view.middle, view.lastEdge - view.middle,
                                       float3(0, row.rise, 0)));
            }
        } else if (row.kind == Kind::Sideways) {
            for (int c = 0; c < 2; ++c) {
                // These are the quads on either side of the edge to the neighbour. That edge is
                // the last one in the first quad and the next one in the second, so e1 and e2 swap
                // to make e1 lie on it in both.
                const Quads::Quad& quad = hover.srcVert.GetQuad((row.side + c) % quadCount);
                const QuadFrom view(quad, row.source);
                const float3 e1 = c == 0 ? view.lastEdge : view.nextEdge;
                const float3 e2 = c == 0 ? view.nextEdge : view.lastEdge;
                for (int w = 0; w < 2; ++w) {
                    // The lower level's frame points up and the upper one's down, so both point
                    // towards the middle of the block's height.
                    AddCell(parts, quad.hexPosSum(), row.level + w,
                            InverseOfFrame(e1 - view.middle, float3(0, w == 0 ? 1 : -1, 0),
                                           view.middle - e2));
                }
            }
        }
        if (row.kind == Kind::Ground) {
            // The draws are taken in the order of the vertex's quads, and this count keeps
            // drawn[i] in range.
            ASSERT_EQ(drawn.size(), static_cast<size_t>(quadCount)) << "a flat quad on each";
            std::set<const Mesh*> meshes;
            for (int i = 0; i < quadCount; ++i) {
                const QuadFrom view(hover.srcVert.GetQuad(i), row.source);
                const Draw& draw = drawn[i];
                meshes.insert(draw.mesh);
                // The mesh is laid out round the quad's middle, and the matrix carries it there,
                // 0.001 above sea level.
                EXPECT_TRUE(Near(draw.matrix, Translation(view.middle + float3(0, 0.001f, 0))));
                EXPECT_TRUE(Near(draw.hoverMatrix, InverseOfFrame(view.nextEdge - view.middle,
                                                                  view.lastEdge - view.middle,
                                                                  float3(0, row.rise, 0))));
                const MeshData& data = draw.mesh->data();
                ASSERT_EQ(data.positions.size(), 4u);
                for (int k = 0; k < 4; ++k) {
                    EXPECT_LT(glm::distance(data.positions[k], view.at[k] - view.middle), 1e-4f);
                    EXPECT_EQ(data.tangents[k], float4(0, 1, 0, 1));
                }
            }
            EXPECT_EQ(meshes.size(), static_cast<size_t>(quadCount)) << "one mesh for each";
            continue;
        }

        EXPECT_EQ(drawn.size(), parts.shown.size());
        // Without this, a row whose cells are all empty would pass with nothing drawn.
        if (row.kind != Kind::Nothing) {
            EXPECT_FALSE(parts.shown.empty()) << "cells to show";
        }
        for (const Draw& wanted : parts.shown) {
            // Draws may come in any order. Each match is taken out of the list, so a part drawn
            // twice is left over and fails the check below.
            const auto match = std::ranges::find_if(drawn, [&](const Draw& draw) {
                return draw.mesh == wanted.mesh && draw.matrix == wanted.matrix &&
                       Near(draw.hoverMatrix, wanted.hoverMatrix);
            });
            EXPECT_NE(match, drawn.end()) << "a part not drawn, or not in its frame";
            if (match != drawn.end()) drawn.erase(match);
        }
        EXPECT_TRUE(drawn.empty()) << drawn.size() << " drawn beyond the cells";
        allRows.props += parts.props;
        allRows.fences += parts.fences;
        allRows.mirrorImages += parts.mirrorImages;
    }
    // The rows' cells hold each kind of part that is never highlighted. No part of this town's
    // cells has the water's material.
    EXPECT_GT(allRows.props, 0);
    EXPECT_GT(allRows.fences, 0);
    EXPECT_GT(allRows.mirrorImages, 0);
}

}  // namespace
