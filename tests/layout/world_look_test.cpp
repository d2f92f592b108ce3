/*
 * Renders a small tower in the sea and judges the look of the world by the colours of the pixels.
 * Each test takes a picture with Look(), changes one thing, such as a shader global, the pointer
 * or the pitch, and looks again. Time stands still between the two, so whatever differs comes from
 * that change. Points in the world are turned into pixels by ColorAt(), while PixelsThatDiffer()
 * compares whole pictures.
 */
#include "layout/world_look.h"

#include <gtest/gtest.h>

#include "content/materials.h"
#include "content/surfaces.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "input/focus.h"
#include "input/screenshot_camera.h"
#include "support/test_world.h"
#include "world/layer_master.h"

namespace Vellmark {
namespace {

constexpr int2 kTower{0, 0};

float Lightness(float3 color) {
    return (color.r + color.g + color.b) / 3;
}

// Both pictures must have the same size, as the loop runs over the pixels of the first. A change
// in one channel counts from 16 / 255 = 0.063 on; 15 / 255 = 0.059 is still let pass.
int PixelsThatDiffer(const Picture& a, const Picture& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        count += glm::distance(ToColor(a.pixels()[i]), ToColor(b.pixels()[i])) > 0.06f;
    }
    return count;
}

// A red tower on the real device, with time standing still between the steps of a test.
class WorldLookTest : public testing::Test, public TestWorld {
protected:
    WorldLookTest() : TestWorld(Output::Offscreen, {320, 180}) {
        for (int height = 0; height < 3; ++height) Add(kTower, height);
        Settle();
        focus.rotationX = 0.3f;
        Wait(2);
    }

    // The time scale has to be 1 while the seconds run, or the world's time would not move. On
    // return time is frozen and drawing is on, the state Look() depends on.
    void Wait(float seconds) {
        Time::SetTimeScale(1);
        engine().SetDrawing(false);
        RunSeconds(seconds);
        engine().SetDrawing(true);
        Time::SetTimeScale(0);
    }

    Picture Look() {
        RunFrames();
        return engine().ReadScreen();
    }

    float3 ColorAt(const Picture& picture, float3 worldPos) {
        // Dividing by the screen size gives the 0 to 1 range for sampling, so these numbers must
        // match the size given in the constructor.
        return picture.SampleBilinear(ScreenPos(worldPos) / float2(320, 180));
    }

    // Bound before the constructor's body runs, which already sets the pitch through it.
    Focus& focus = *world().focus;
};

TEST_F(WorldLookTest, ATowerStandsInTheSeaWithItsReflectionAndShadow) {
    const Picture picture = Look();
    const float3 middle = BlockCenter(kTower, 1);
    const float3 sun = Shader::globals().Get<float4>("_SunDirection");
    // Follows the sun's line from the block's middle down to the sea at y = 0. For a middle at
    // height 1.5 and a sun of (1, 2, 0) the factor is -0.75, which gives (-0.75, -1.5, 0). The sun
    // must not lie on the horizon, where y is 0.
    const float3 away = sun * (-middle.y / sun.y);
    const float3 sea = ColorAt(picture, {middle.x - 3, 0, middle.z});

    EXPECT_GT(sea.b, sea.r + 0.2f);
    EXPECT_GT(ColorAt(picture, middle + kUp * 0.4f).r, 0.6f);
    // A point below the sea's surface, where the mirrored tower appears on screen; its red must
    // stand out from the open sea.
    EXPECT_GT(ColorAt(picture, {middle.x, -1.9f, middle.z}).r, sea.r + 0.08f);
    EXPECT_LT(Lightness(ColorAt(picture, middle + away)), Lightness(sea) - 0.03f);
}

TEST_F(WorldLookTest, TheSeaMeltsIntoTheSkyFromAnyHeight) {
    for (const float pitch : {0.0f, 0.05f, 0.15f, 1.0f}) {
        focus.rotationX = pitch;
        const Picture picture = Look();
        float sharpestStep = 0;
        for (int y = 1; y < picture.height(); ++y) {
            // Walks down one column near the left edge, away from the tower. A visible horizon
            // would be a single large step between two neighbouring pixels.
            const float step =
                glm::distance(ToColor(picture.at(4, y)), ToColor(picture.at(4, y - 1)));
            sharpestStep = std::max(sharpestStep, step);
        }
        EXPECT_LT(sharpestStep, 0.08f) << "at pitch " << pitch;
    }
}

TEST_F(WorldLookTest, EachGridSwitchShowsSomethingOfItsOwn) {
    const Picture plain = Look();
    focus.cam->cullingMask |= LayerMaster::gridMask();
    const auto with = [&](float first, float second) {
        Shader::globals().Set("_ShowGrid", float4(first, second, std::max(first, second), 0));
        return Look();
    };
    // The grid's layer is drawn from here on, so this shows that it adds nothing while both
    // switches are off.
    EXPECT_EQ(PixelsThatDiffer(plain, with(0, 0)), 0);
    EXPECT_GT(PixelsThatDiffer(plain, with(1, 0)), 1000);
    // The two calls may run in either order, since each sets all four components before it draws.
    EXPECT_GT(PixelsThatDiffer(with(1, 0), with(1, 1)), 100);
}

TEST_F(WorldLookTest, TheHoverLightsTheFaceUnderThePointer) {
    const Picture plain = Look();
    const float3 storey = BlockCenter(kTower, 1) - 0.4f * kForward;
    const float3 plot = BlockCenter({18, 0}, 0) - 0.5f * kUp;
    // Going both ways also proves that a light goes out again: in the second round the storey, lit
    // in the first, must match the plain picture exactly.
    for (const auto& [pointed, other] : {std::pair(storey, plot), std::pair(plot, storey)}) {
        MoveMouse(ScreenPos(pointed));
        const Picture hovered = Look();
        EXPECT_GT(glm::distance(ColorAt(hovered, pointed), ColorAt(plain, pointed)), 0.1f);
        EXPECT_EQ(ColorAt(hovered, other), ColorAt(plain, other));
    }
}

TEST_F(WorldLookTest, TheBounceAndTheClickShowAndDieAway) {
    const Picture atRest = Look();
    PropertyBlock& globals = Shader::globals();
    const auto bounced = [&](float age) {
        // Time is frozen, so a start set this far back is exactly the age the shader sees.
        globals.Set("_VoxelBounceTime", Time::time() - age);
        return PixelsThatDiffer(atRest, Look());
    };
    EXPECT_GT(bounced(0), 50);
    // Besides checking the end, this leaves the bounce over, so that the click below is measured
    // alone.
    EXPECT_EQ(bounced(1), 0);

    const auto clicked = [&](int height, float age) {
        globals.Set("_ClickPosTime", float4(BlockCenter(kTower, height), Time::time() - age));
        globals.Set("_ClickDirSign", float4(0, 0, 0, 1));
        return PixelsThatDiffer(atRest, Look());
    };
    EXPECT_GT(clicked(2, 0.05f), 50);
    EXPECT_EQ(clicked(2, 0.5f), 0);
    // At the same age the click on the top block has already faded, but at sea level it still
    // shows.
    EXPECT_GT(clicked(0, 0.5f), 50) << "rings on the sea";
    EXPECT_EQ(clicked(0, 2), 0);
}

TEST_F(WorldLookTest, TheGrainIsThereButFaint) {
    const Picture plain = Look();
    // Draws the grain over the frame already on screen. Reading it without another RunFrames()
    // keeps the two pictures alike but for the grain.
    world().screenshotCamera->noiseCam->Render();
    const Picture grainy = engine().ReadScreen();
    EXPECT_FALSE(std::ranges::equal(plain.pixels(), grainy.pixels()));
    EXPECT_EQ(PixelsThatDiffer(plain, grainy), 0);
}

TEST_F(WorldLookTest, OnlyTheBlocksOwnSurfacesTakeItsColour) {
    const WorldMaterials materials;
    const auto paint = [&](const MaterialPtr& material, Surface surface, VoxelType type) {
        // The block's type travels twice: as whole steps in u and as type / 32 in the red of the
        // vertex colour. All three corners share one uv, so the sheet shows a single spot of the
        // texture.
        const float2 uv = SurfaceUv(surface) + float2(type, 0);
        const auto sheet = std::make_shared<Mesh>(
            MeshData{.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}},
                     .normals = {3, -kForward},
                     .colors = {3, ToColor32({static_cast<float>(type) / 32, 1, 1, 1})},
                     .uv0 = {3, uv},
                     .triangles = {0, 1, 2}});
        const float3 place{-3, 2, 0};
        // Handed over before Look() renders. The sheet's own origin lies inside the triangle, so
        // the pixel at its place falls on it.
        Graphics::DrawMesh(sheet, Translation(place), material);
        return ColorAt(Look(), place);
    };
    for (const MaterialPtr& material : {materials.house, materials.cloth, materials.debris}) {
        const float3 red = paint(material, Surface::BlockPaint, VoxelType::Red);
        const float3 blue = paint(material, Surface::BlockPaint, VoxelType::Blue);
        EXPECT_GT(red.r, red.b + 0.2f);
        EXPECT_GT(blue.b, blue.r + 0.1f);
    }
    // On a garland, v = 0 is the dark string.
    EXPECT_LT(Lightness(paint(materials.flags, Surface::LightGrey, VoxelType::Red)), 0.45f);
    // Compared exactly: place, normal and light are the same, so a difference could come only from
    // the block's type.
    EXPECT_EQ(paint(materials.prop, Surface::Brown, VoxelType::Red),
              paint(materials.prop, Surface::Brown, VoxelType::Blue));
}

}  // namespace
}  // namespace Vellmark
