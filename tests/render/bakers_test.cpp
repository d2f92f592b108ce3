/*
 * Checks the pictures, meshes and shader globals that are made from a town's blocks. A TestWorld
 * adds or removes blocks and settles, which lets the bakers draw; they publish the atlas layout as
 * shader globals, and InAtlas uses that same layout to find a world point in a slice. Tests that
 * read drawn atlases need offscreen output, while the rest look at lookup tables, globals or
 * vertex counts alone.
 */
#include <gtest/gtest.h>

#include "content/materials.h"
#include "engine/gfx/camera.h"
#include "graph/corner.h"
#include "graph/graph.h"
#include "input/focus.h"
#include "render/ao_baker.h"
#include "render/border_drawer.h"
#include "render/material_master.h"
#include "render/voxel_bounce_effect.h"
#include "support/test_world.h"
#include "world/maker.h"

namespace Vellmark {
namespace {

constexpr int2 kOrigin{0, 0};

template <class T>
T Global(const char* name) {
    return Shader::globals().Get<T>(name);
}

// What an atlas holds for a point of the plane in one slice.
Color InAtlas(RenderTexture& atlas, float3 point, int slice) {
    // The layout holds a tile's size in uv, the uv of one world unit, and the number of columns.
    // With two columns, slice 3 is the tile in column 1, row 1.
    const auto layout = Global<float4>("_Tex3dUvSize");
    const int columns = static_cast<int>(layout.w);
    const float2 within = float2(point.x, point.z) - float2(Global<float4>("_Tex3dWorldBounds"));
    const float2 tile(slice % columns, slice / columns);
    return atlas.ReadPixels().SampleBilinear(tile * float2(layout) + within * layout.z);
}

float ColorGap(Color a, Color b) {
    return glm::distance(float3(a), float3(b));
}

TEST(MaterialMaster, AColourChangeRewritesItsOwnColumnAlone) {
    TestWorld test;
    MaterialMaster& colors = *test.world().materialMaster;
    const Picture& table = colors.materialTexture->picture();
    // The copy is taken before the change, while `table` is a reference that sees it. Comparing
    // whole pictures proves that the other columns stay as they were.
    Picture expected = table;
    const Color roof = colors.roofColor * 0.7f;
    expected.at(3, MaterialMaster::kPlateRow) = ToColor32(Lerp(colors.plateColor, roof, 0.2f));
    expected.at(3, MaterialMaster::kColorRow) = Color32(255);
    expected.at(3, MaterialMaster::kRoofRow) = ToColor32(Lerp(colors.roofColor, Color(0), 0.3f));

    colors.ChangeVoxelColor(3, kWhite);
    test.RunFrames();

    EXPECT_TRUE(std::ranges::equal(table.pixels(), expected.pixels()));
    EXPECT_EQ(table.at(15, MaterialMaster::kColorRow), ToColor32(colors.stoneColor));
    EXPECT_FALSE(colors.enabled());
    EXPECT_THROW(colors.ChangeVoxelColor(32, kWhite), std::out_of_range);
}

TEST(AoBaker, TheLookupHoldsEveryCombinationOfCorners) {
    TestWorld test;
    const TexturePtr& texture = test.world().aoBaker->marchingSquaresTex;
    const Picture& lookup = texture->picture();
    const auto grey = [](int value) { return Color32(value, value, value, 0); };

    // Entry 7 + 17 * 8 + 289 * 16 + 4913 * 15 = 78462.
    EXPECT_EQ(lookup.at(252, 306), grey(120));
    // An entry is two by two pixels, one for each corner going round, here with levels 7, 8, 16
    // and 15. A level shows as (level + 0.5) * 255 / 16: 8 gives 135, and 16 would pass 255 and is
    // held there.
    EXPECT_EQ(lookup.at(253, 306), grey(135));
    EXPECT_EQ(lookup.at(253, 307), Color32(255));
    EXPECT_EQ(lookup.at(252, 307), grey(247));
    EXPECT_EQ(lookup.at(0, 0), grey(8));
    // The last of the 17^4 entries has level 16 at all corners; the pixels after it stay empty.
    EXPECT_EQ(lookup.at(128, 326), Color32(255));
    EXPECT_EQ(lookup.at(130, 326), Color32(0));
    EXPECT_EQ(test.world().borderDrawer->block.Get<TexturePtr>("_MainTex"), texture);
}

TEST(AoBaker, TilesTheSlicesIntoTheSmallestSquare) {
    struct Case {
        float2 town;
        int height, columns;
        float side;
    };
    TestWorld test;
    for (const Case& c : {Case{{6, 16}, 0, 1, 20}, {{6, 6}, 4, 2, 30}, {{6, 36}, 3, 2, 80}}) {
        test.graph().shadowMeshBounds = {float3(1, 0, 5), float3(1 + c.town.x, 0, 5 + c.town.y)};
        test.graph().boundsHeight = c.height;
        test.world().aoBaker->BakeAo();
        // The town's bounds are widened by two on every side: a minimum of (1, 5) becomes (-1, 3),
        // and 6 by 6 becomes 10 by 10.
        const float2 tile = c.town + 4.0f;
        EXPECT_EQ(Global<float4>("_Tex3dWorldBounds"), float4(-1, 3, tile));
        EXPECT_LT(glm::distance(Global<float4>("_Tex3dUvSize"),
                                float4(tile / c.side, 1 / c.side, c.columns)),
                  1e-6f);
    }
}

TEST(AoBaker, TheAtlasesPictureTheBlocksAndFollowARecolouring) {
    TestWorld test(TestWorld::Output::Offscreen, {64, 64});
    test.Add(kOrigin, 0);
    test.Add(kOrigin, 2, VoxelType::Blue);
    test.Settle();
    AoBaker& baker = *test.world().aoBaker;
    const float3 column = test.BlockCenter(kOrigin, 0);

    EXPECT_LT(ColorGap(InAtlas(*baker.renderTexture0, column, 2), kPaletteColors[2]), 0.05f);
    EXPECT_EQ(InAtlas(*baker.renderTexture0, column, 1), kWhite);
    // The gap is open itself, but roofed by the next level.
    const Color gap = InAtlas(*baker.renderTexture1, column, 1);
    EXPECT_EQ(gap.r, 1);
    EXPECT_LT(gap.g, 0.05f);
    EXPECT_LT(gap.b, 0.9f);
    EXPECT_EQ(InAtlas(*baker.renderTexture1, column + 3.0f * kRight, 1), kWhite);

    test.world().materialMaster->ChangeVoxelColor(2, kWhite);
    // Two changes come before the next frame, and the later one must win.
    test.world().materialMaster->ChangeVoxelColor(2, Rgb(0x00FF00));
    test.RunFrames();
    EXPECT_LT(ColorGap(InAtlas(*baker.renderTexture0, column, 2), Rgb(0x00FF00)), 0.05f);
}

TEST(VoxelBounceEffect, AnAddedBlockSwellsAndARemovedOneDrawsIn) {
    TestWorld test(TestWorld::Output::Offscreen, {64, 64});
    VoxelBounceEffect& bounce = *test.world().voxelBounceEffect;
    EXPECT_EQ(Global<float>("_VoxelBounceTime"), -100);
    test.Add(kOrigin, 0);
    test.Settle();
    const float3 wall = test.BlockCenter(kOrigin, 1) + 0.4f * kRight;

    test.Add(kOrigin, 1);
    EXPECT_EQ(Global<float>("_VoxelBounceTime"), Time::time());
    test.Settle();
    // A value of 0.5 means no movement. In the red channel more than that swells the wall
    // outwards, and less draws it in.
    EXPECT_NEAR(InAtlas(*bounce.tex, wall, 0).r, 0.5f, 0.01f) << "the former pulse is gone";
    EXPECT_GT(InAtlas(*bounce.tex, wall, 1).r, 0.6f);
    EXPECT_NEAR(InAtlas(*bounce.tex, wall, 1).g, 0.5f, 0.01f) << "its foot stays down";
    EXPECT_GT(InAtlas(*bounce.tex, wall, 2).g, 0.8f);

    test.Remove(kOrigin, 1);
    test.Settle();
    EXPECT_LT(InAtlas(*bounce.tex, wall, 1).r, 0.4f);
    EXPECT_GT(InAtlas(*bounce.tex, wall, 1).g, 0.8f);
}

TEST(VoxelBounceEffect, APulseWithoutChangesKeepsTheFormerFans) {
    TestWorld test;
    test.Add(kOrigin, 0);
    test.Settle();
    VoxelBounceEffect& bounce = *test.world().voxelBounceEffect;
    bounce.Begin();
    test.world().aoBaker->BakeAo();
    // Two fans round a vertex of three quads.
    EXPECT_EQ(bounce.voxelBounceMesh->data().vertexCount(), 2 * 7);
    // Three quads give six points round the vertex, so a fan has seven vertices with its centre,
    // and six triangles.
    EXPECT_EQ(bounce.voxelBounceMesh->data().triangles.size(), 2 * 6 * 3u);
}

TEST(VoxelBounceEffect, ALoadLeavesNoFansBehind) {
    TestWorld test;
    test.Add(kOrigin, 0);
    test.Settle();
    // The loaded blocks must start no pulse, and the fans of the block added before must go as
    // well.
    test.Load({.corners = {{9, 0, 2}}, .voxels = {{15, 0}, {1, 1}}});
    EXPECT_EQ(test.world().voxelBounceEffect->voxelBounceMesh->data().vertexCount(), 0);
}

}  // namespace
}  // namespace Vellmark
