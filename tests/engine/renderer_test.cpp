/*
 * Draws unit squares with the real renderer and checks the result in three ways: by pixels read
 * back, by the last frame's statistics and by the packed vertices themselves. Stage sets up one
 * world unit to a pixel, so a test can name the pixel where a square must appear. Scene changes
 * are seen after RunFrames, which therefore stands between a change and the check of it; the
 * shadow test renders its camera by hand instead. The random tests keep a plain model of the scene
 * beside the renderer and compare whole pictures with it.
 */
#include <gtest/gtest.h>

#include "engine/gfx/camera.h"
#include "engine/gfx/device.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sunlight.h"
#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"

namespace {

// Names used here without a declaration, such as _Model, aPosition and fragColor, have to come
// from the prelude that Stage puts in front. The shadow position is used without a division by w,
// which holds for a matrix without perspective. Subtracting 1e-3 from its depth keeps a lit
// surface from shadowing itself.
constexpr const char* kFlatShader = R"(
uniform vec4 _Tint;
uniform mat4 _ShadowMatrix;
uniform sampler2DShadow _ShadowMap;
varying vec3 vShadow;
#ifdef VERTEX
void main() {
    vShadow = (_ShadowMatrix * _Model * vec4(aPosition, 1.0)).xyz;
    gl_Position = _ViewProjection * _Model * vec4(aPosition, 1.0);
}
#else
void main() { fragColor = vec4(_Tint.rgb * texture(_ShadowMap, vShadow - vec3(0, 0, 1e-3)), 1.0); }
#endif
)";

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Unit squares before a camera that sees x and y from 0 to 64, one unit to a pixel.
class Stage : public testing::Test, public TestEngine {
protected:
    explicit Stage(Output output) : TestEngine(output, {64, 64}) {
        // A square at whole coordinates covers exactly one pixel: at (3, 2) it spans 3 to 4 and 2
        // to 3, around the pixel's centre at (3.5, 2.5). No edge runs through a centre, so colours
        // can be compared exactly.
        camera.customProjection = Orthographic(0, 64, 0, 64, -50, 50);
        camera.backgroundColor = ToColor(kBlue);
    }

    // Each call makes a new material, so two paints of one colour are still different materials.
    // Tests that want squares to share a material must pass the same pointer.
    MaterialPtr Paint(Color32 color) {
        auto material = std::make_shared<Material>(shader_);
        material->properties.Set("_Tint", ToColor(color));
        return material;
    }

    // The place is the corner with the smallest x and y, not the middle, because the mesh runs
    // from 0 to 1. Scaling and turning also happen about that corner.
    MeshRenderer& AddSquare(float3 place, const MaterialPtr& material) {
        Node& node = root().AddChild();
        node.SetPosition(place);
        return node.Add<MeshRenderer>(square, material);
    }

    // Initialised after the TestEngine base, whose root() it needs, and before the constructor's
    // body, which sets its projection.
    Camera& camera = root().AddChild().Add<Camera>();
    // The corners go up the left side and down the right, which is clockwise for the camera
    // looking along positive z. That winding makes this the front face.
    MeshPtr square =
        std::make_shared<Mesh>(MeshData{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                        .triangles = {0, 1, 2, 2, 3, 0}});

private:
    ShaderPtr shader_ = std::make_shared<Shader>(
        "flat", Files::ReadAsset("shaders/engine/prelude.glsl") + kFlatShader);
};

class DrawingTest : public Stage {
protected:
    DrawingTest() : Stage(Output::Offscreen) {}
};

class BatchingTest : public Stage {
protected:
    BatchingTest() : Stage(Output::Nothing) {}
};

TEST_F(DrawingTest, ShowsFrontFacesNearestFirstOnTheCamerasLayers) {
    const MaterialPtr red = Paint(kRed), green = Paint(kGreen);
    AddSquare({1, 2, 5}, red);
    AddSquare({3, 2, 5}, red);
    AddSquare({3, 2, 1}, green);
    // Half a turn about y swings the square to the other side of its corner, so it covers x from 5
    // to 6 and shows its back. That is why pixel 5 is checked and not 6.
    AddSquare({6, 2, 5}, red).node().SetLocalRotation(EulerRotation({0, 180, 0}));
    // A scale of -1 also moves the square, to x from 7 to 8, and reverses its winding. It must
    // still count as seen from the front, unlike the turned one.
    AddSquare({8, 2, 5}, red).node().SetLocalScale({-1, 1, 1});
    AddSquare({9, 2, 5}, red).node().SetLayer(1);
    // The square shares the red material with its neighbours, so its green must come from its own
    // properties and must not spread to them.
    AddSquare({11, 2, 5}, red).EditProperties().Set("_Tint", ToColor(kGreen));
    Graphics::DrawMesh(square, Translation({13, 2, 5}), red);
    camera.cullingMask = MaskOfLayer(0);
    RunFrames();

    const Picture screen = engine().ReadScreen();
    EXPECT_EQ(screen.at(1, 2), kRed);
    EXPECT_EQ(screen.at(3, 2), kGreen) << "the nearer one";
    EXPECT_EQ(screen.at(5, 2), kBlue) << "seen from behind";
    EXPECT_EQ(screen.at(7, 2), kRed) << "mirrored";
    EXPECT_EQ(screen.at(9, 2), kBlue) << "on another layer";
    EXPECT_EQ(screen.at(11, 2), kGreen) << "with properties of its own";
    EXPECT_EQ(screen.at(13, 2), kRed);
    // Nothing is submitted again before this second frame, so the mesh from Graphics::DrawMesh has
    // to be gone.
    RunFrames();
    EXPECT_EQ(engine().ReadScreen().at(13, 2), kBlue) << "drawn for one frame";
}

TEST_F(DrawingTest, BatchesShowExactlyWhatIsThereAfterRandomChanges) {
    const std::array paints{Paint(kRed), Paint(kGreen)};
    std::vector<MeshRenderer*> squares;
    // Ten bands of 64 squares, six rows apart: square 130 stands at x = 2, y = 12. Each has its
    // own column within its band.
    for (int i = 0; i < 640; ++i) squares.push_back(&AddSquare({i % 64, i / 64 * 6, 0}, paints[0]));

    for (int frame = 0; frame < 80; ++frame) {
        for (int change = Random::Range(0, 40); change > 0; --change) {
            MeshRenderer& changed = *Random::Pick(squares);
            float3 place = changed.node().position();
            // Moves a square within its own band: from y = 15, 15 / 6 is 2.5, which floors to 2,
            // so it gets 12 plus a new offset. Squares thus never share a pixel, and the expected
            // picture does not depend on the order of drawing.
            place.y = std::floor(place.y / 6) * 6 + static_cast<float>(Random::Range(0, 6));
            switch (Random::Range(0, 4)) {
                case 0: changed.node().SetActive(!changed.node().activeSelf()); break;
                case 1: changed.SetMaterial(Random::Pick(paints)); break;
                // The new mesh has the same data but is another object, so the renderer must
                // regroup the square while the picture stays as it was.
                case 2: changed.SetMesh(std::make_shared<Mesh>(square->data())); break;
                default: changed.node().SetPosition(place);
            }
        }
        RunFrames();
        Picture expected(64, 64, kBlue);
        for (const MeshRenderer* shown : squares) {
            const int2 pixel(shown->node().position());
            // A square on an inactive node is not running and leaves the background blue.
            // Materials are compared by pointer, as the paints are shared.
            if (shown->running())
                expected.at(pixel.x, pixel.y) = shown->material() == paints[0] ? kRed : kGreen;
        }
        const Picture screen = engine().ReadScreen();
        ASSERT_TRUE(std::ranges::equal(screen.pixels(), expected.pixels())) << "frame " << frame;
    }
}

// Each square of a mesh that is drawn by itself moves by an edit of its four vertices alone.
TEST_F(DrawingTest, AMeshEditedInPlaceUploadsAndShowsOnlyTheChangedVertices) {
    MeshData rows;
    for (int i = 0; i < 64; ++i) {
        const float x = static_cast<float>(i);
        for (const float2& corner : {float2(0, 0), float2(0, 1), float2(1, 1), float2(1, 0)}) {
            rows.positions.emplace_back(x + corner.x, corner.y, 0);
        }
        // Square i owns vertices 4i to 4i + 3. For i = 2 the indices are 8, 9, 10, 10, 11, 8.
        for (const int k : {0, 1, 2, 2, 3, 0}) rows.triangles.push_back(4 * i + k);
    }
    const auto mesh = std::make_shared<Mesh>(rows);
    const MaterialPtr paint = Paint(kRed);
    // Keeps the renderer from merging this mesh with others, so the edits below reach the mesh's
    // own vertices.
    paint->mergeable = false;
    root().AddChild().Add<MeshRenderer>(mesh, paint);
    RunFrames();

    std::array<int, 64> rowOf{};
    for (int frame = 0; frame < 20; ++frame) {
        // Goes through 0 to 4 moves, so every fifth frame edits nothing and must upload nothing.
        // The same square may be picked twice in a frame, hence an upper limit and not an exact
        // count.
        const int moves = frame % 5;
        for (int move = 0; move < moves; ++move) {
            const int square = Random::Range(0, 64);
            rowOf[square] = Random::Range(0, 64);
            // The arguments name the range that will change, while the positions returned are the
            // whole list, so the iterator still has to be moved to the square's first vertex.
            auto corner = mesh->EditVertices(4 * square, 4).positions.begin() + 4 * square;
            // The offsets follow the order in which the corners were added: bottom, top, top,
            // bottom. x is left alone, so a square stays in its column and rowOf describes the
            // whole picture.
            for (const int y : {0, 1, 1, 0}) (*corner++).y = static_cast<float>(rowOf[square] + y);
        }
        RunFrames();
        EXPECT_LE(engine().lastFrameStats().uploadedVertices, 4 * moves) << "frame " << frame;
        Picture expected(64, 64, kBlue);
        for (int x = 0; x < 64; ++x) expected.at(x, rowOf[x]) = kRed;
        const Picture screen = engine().ReadScreen();
        ASSERT_TRUE(std::ranges::equal(screen.pixels(), expected.pixels())) << "frame " << frame;
    }
}

TEST_F(DrawingTest, AShadowFollowsItsCasterIntoAMultisampledCopy) {
    Node& sun = root().AddChild();
    // The light goes as far towards positive x as it goes in depth. The caster at z = 10 covers x
    // from 10 to 16, so on the wall at z = 20 its shadow covers 20 to 26. Pixel 23 is in its
    // middle and 33 is clear of it.
    sun.SetLocalRotation(EulerRotation({0, 45, 0}));
    sun.Add<Sunlight>().mapSize = 512;
    const MaterialPtr paint = Paint(kRed);
    paint->shadowCaster = Paint(kRed);
    // This material uses the same shader, which samples _ShadowMap. An empty texture of its own
    // there keeps the map from being read while it is being drawn.
    paint->shadowCaster->properties.Set("_ShadowMap", TexturePtr());
    AddSquare({0, 0, 20}, paint).node().SetLocalScale(float3(64));
    Node& caster = AddSquare({10, 10, 10}, paint).node();
    caster.SetLocalScale(float3(6));

    // The camera is rendered by hand in redAt, so it takes no part in the ordinary frames.
    camera.SetEnabled(false);
    // The target has two pixels to a unit and eight samples to a pixel. The blit to 64 by 64 has
    // to resolve the samples and halve the size, after which pixels match world units again.
    camera.target = std::make_shared<RenderTexture>(128, 128, TargetFormat{.samples = 8});
    const auto half = std::make_shared<RenderTexture>(64, 64);
    const auto redAt = [&](int x, int y) {
        camera.Render();
        Graphics::Blit(camera.target, half);
        return half->ReadPixels().at(x, y).r;
    };
    EXPECT_EQ(redAt(23, 13), 0);
    EXPECT_EQ(redAt(33, 13), 255);
    caster.SetActive(false);
    EXPECT_EQ(redAt(23, 13), 255);
}

TEST_F(BatchingTest, ACrowdIsFewDrawsAndAChangeCostsWhatChanged) {
    const MaterialPtr paint = Paint(kRed);
    // Makes 100 rows of 200; rows 60 to 99 fall on top of rows 0 to 39. The camera sees 64 of the
    // 200 columns, 6,400 squares or 12,800 triangles out of 40,000. The limit of 16,000 leaves
    // some room for groups that cross the edge of the view.
    for (int i = 0; i < 20'000; ++i) AddSquare({i % 200, i / 200 % 60, 0}, paint);
    RunFrames(2);
    EXPECT_LE(engine().lastFrameStats().draws, 8);
    EXPECT_LT(engine().lastFrameStats().triangles, 16'000) << "two thirds are out of view";
    EXPECT_EQ(engine().lastFrameStats().uploadedVertices, 0);

    Node& growing = AddSquare({5, 5, 0}, paint).node();
    // The square grows for 30 frames and then rests for 30. Neither a change nor its settling
    // among the others may upload more than its own four vertices.
    for (int frame = 1; frame <= 60; ++frame) {
        if (frame <= 30) growing.SetLocalScale(float3(static_cast<float>(frame) / 30));
        RunFrames();
        ASSERT_LE(engine().lastFrameStats().uploadedVertices, 4) << "frame " << frame;
    }
    EXPECT_LE(engine().lastFrameStats().draws, 8);

    // All the squares share this mesh, so emptying it leaves nothing to draw.
    square->Clear();
    RunFrames();
    EXPECT_EQ(engine().lastFrameStats().draws, 0);
}

// A mesh with only positions, and one with every list under a matrix that stretches and mirrors.
TEST(PackingTest, WritesEveryFieldOfEveryVertexAndTurnsMirroredTriangles) {
    using Bytes = std::array<uint8_t, 4>;
    using Halves = std::array<uint16_t, 4>;
    const MeshData bare{.positions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, .triangles = {0, 1, 2}};
    const MeshData full{.positions = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                        .normals = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                        .tangents = std::vector(3, float4(0.5f, 0, 0, -1)),
                        .colors = {{10, 20, 30, 40}, {50, 60, 70, 80}, {1, 2, 3, 4}},
                        .uv0 = {{0.25f, 0.5f}, {1, 2}, {3, 4}},
                        .uv1 = {{5, 6}, {7, 8}, {9, 10}},
                        .triangles = {0, 1, 2}};
    const float4x4 mirror = Trs({10, 20, 30}, {}, {-2, 1, 0.5f});

    // Over the leftovers of a packing before, which must not show through.
    PackedGeometry& earlier = PackedGeometry::Scratch();
    // Fills the shared scratch with full vertices, so a field that Append fails to write for the
    // bare mesh would show an old value and not its default.
    for (int i = 0; i < 2; ++i) earlier.Append(full, mirror);
    PackedGeometry& packed = PackedGeometry::Scratch(7);
    packed.Append(bare, float4x4(1));
    packed.Append(full, mirror);
    // Takes one vertex, the second of the mesh, and adds no indices.
    packed.AppendVertices(full, float4x4(1), 1, 1);

    ASSERT_EQ(packed.vertices.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        const Vertex& v = packed.vertices[i];
        EXPECT_EQ(v.position, (std::array{3.0f * i + 1, 3.0f * i + 2, 3.0f * i + 3}));
        // Lists the mesh lacks are written as zeros, except colour, which becomes opaque white.
        EXPECT_EQ(v.normal, (std::array<int8_t, 4>{}));
        EXPECT_EQ(v.tangent, Halves{});
        EXPECT_EQ(v.color, (Bytes{255, 255, 255, 255}));
        EXPECT_EQ(v.uv0, (std::array{0.0f, 0.0f}));
        EXPECT_EQ(v.uv1, (std::array{0.0f, 0.0f}));
    }
    // The matrix scales by -2, 1 and 0.5 and then moves by 10, 20 and 30: (1, 0, 0) goes to x = -2
    // + 10 = 8, and (0, 0, 1) to z = 0.5 + 30 = 30.5.
    const Vertex* turned = &packed.vertices[3];
    EXPECT_EQ(turned[0].position, (std::array{8.0f, 20.0f, 30.0f}));
    EXPECT_EQ(turned[2].position, (std::array{10.0f, 20.0f, 30.5f}));
    // Normals turn as the surfaces do: the other way along the mirrored axis, and not shortened.
    EXPECT_EQ(turned[0].normal, (std::array<int8_t, 4>{-127, 0, 0, 0}));
    EXPECT_EQ(turned[2].normal, (std::array<int8_t, 4>{0, 0, 127, 0}));
    EXPECT_EQ(turned[1].tangent, (Halves{0xBC00, 0, 0, 0xBC00}));  // -1, 0, 0 and the side
    EXPECT_EQ(turned[1].color, (Bytes{50, 60, 70, 80}));
    EXPECT_EQ(turned[0].uv0, (std::array{0.25f, 0.5f}));
    EXPECT_EQ(turned[2].uv1, (std::array{9.0f, 10.0f}));
    EXPECT_EQ(packed.vertices[6].position, (std::array{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(packed.vertices[6].normal, (std::array<int8_t, 4>{0, 127, 0, 0}));

    // Indices count on from the 7 given to Scratch, so the bare triangle is 7, 8, 9. The full one
    // starts three vertices later, at 10, and is written backwards, because a mirroring matrix
    // would otherwise turn its front away.
    EXPECT_EQ(packed.indices, (std::vector<uint32_t, Unfilled<uint32_t>>{7, 8, 9, 12, 11, 10}));
}

}  // namespace
