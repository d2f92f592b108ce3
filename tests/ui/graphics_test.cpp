/*
 * Tests what the UI graphics produce at three depths: the vertices and triangles that CornerImage
 * builds, the mesh changes that the distance field components make, and the pixels of a drawn
 * shape. The mesh tests call Mesh or ModifyMesh directly, so they need no frame, while the picture
 * test draws a new one for each pixel it reads. The view rectangle is tested by its insets at two
 * screen sizes. Tables hold one change and its expected numbers in each row.
 */
#include <gmock/gmock.h>

#include "engine/app/display.h"
#include "engine/gfx/texture.h"
#include "support/test_canvas.h"
#include "ui/corner_image.h"
#include "ui/distance_field.h"
#include "ui/game_view_rect.h"

namespace {

using namespace Kit;
using Vellmark::Ui::DistanceFieldSettings;

// x and u belong to the four vertices of the bottom row, and cells counts the parts of the 3 by 3
// grid that get triangles.
struct CornerCase {
    const char* name;
    std::function<void(CornerImage&)> prepare;
    std::array<float, 4> x, u;
    int cells;
};

// The image is 100 by 40, and a quarter of each corner piece of 10 lies outside it.
TEST(CornerImageTest, CutsItsRectangleIntoTheCellsThatShow) {
    // At width 10 the inner lines would cross, at 7.5 and 10 - 7.5 = 2.5, so they meet in the
    // middle at 5. That is 7.5 of the piece's 10 in from the outer line, so u falls from 1 to
    // 0.25, and the three cells between have no width and are left out.
    const auto narrow = [](CornerImage& image) { Box(image).Width(10); };
    // Progress cuts at that part of the 100 wide rectangle, without the overhang: 0.025 cuts at
    // 2.5, which is 5 into the first piece, so u is 0.5. Columns past the cut collapse onto it and
    // lose their cells.
    const CornerCase cases[] = {
        {"whole", [](auto&) {}, {-2.5f, 7.5f, 92.5f, 102.5f}, {1, 0, 0, 1}, 9},
        {"hollow",
         [](auto& i) { i.center = false; },
         {-2.5f, 7.5f, 92.5f, 102.5f},
         {1, 0, 0, 1},
         8},
        {"no left", [](auto& i) { i.left = false; }, {0, 0, 92.5f, 102.5f}, {1, 0, 0, 1}, 6},
        {"no sprite", [](auto& i) { i.SetSprite(nullptr); }, {0, 0, 100, 100}, {1, 0, 0, 1}, 9},
        {"narrow", narrow, {-2.5f, 5, 5, 12.5f}, {1, 0.25f, 0.25f, 1}, 6},
        {"narrow, right only",
         [](auto& i) { i.left = false, Box(i).Width(5); },
         {0, 0, 0, 7.5f},
         {1, 0.25f, 0.25f, 1},
         3},
        {"begun",
         [](auto& i) { i.SetProgress(0.025f); },
         {-2.5f, 2.5f, 2.5f, 2.5f},
         {1, .5f, .5f, .5f},
         3},
        {"half", [](auto& i) { i.SetProgress(0.5f); }, {-2.5f, 7.5f, 50, 50}, {1, 0, 0, 0}, 6},
        {"nearly",
         [](auto& i) { i.SetProgress(0.975f); },
         {-2.5f, 7.5f, 92.5f, 97.5f},
         {1, 0, 0, .5f},
         9},
    };
    TestCanvas test;
    const auto sprite = std::make_shared<Sprite>(
        Sprite{std::make_shared<Texture>(8, 8), {0, 0, 8, 8}, {0, 0, 2, 2}});
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = test.screen.Child("Image").Size(100, 40).Pin(kBottomLeft).Add<CornerImage>();
        image.SetSprite(sprite);
        c.prepare(image);
        const VertexStream& mesh = image.Mesh(1);
        ASSERT_EQ(mesh.vertices.size(), 16u);
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(mesh.vertices[column].position.x, c.x[column], 1e-4f);
            EXPECT_NEAR(mesh.vertices[column].uv0.x, c.u[column], 1e-4f);
        }
        // Vertex 12 starts the top row, which overhangs by 2.5 only when a sprite gives the
        // corners a size.
        EXPECT_EQ(mesh.vertices[12].position.y, image.sprite() ? 42.5f : 40);
        EXPECT_EQ(std::ssize(mesh.triangles), 6 * c.cells);
        image.SetProgress(0);
        EXPECT_TRUE(image.Mesh(1).vertices.empty());
    }
}

TEST(DistanceFieldTest, EachSettingShowsInThePicture) {
    TestCanvas test(TestEngine::Output::Offscreen);
    test.screen.Child("Ground").Add<Image>();
    // The shape covers 100 to 300 both ways and has no blue, while the ground is white where it
    // shows, so blue tells shape from ground.
    const Box shape = Plate(test.screen, "Shape", {1, 0.5f, 0, 1}, 80).Size(200, 200);
    shape.At(kBottomLeft, {100, 100});
    auto& look = shape.Get<DistanceFieldSettings>();
    const auto red = [&](int x, int y) { return int{test.Draw().at(x, y).r}; };
    const auto blue = [&](int x, int y) { return int{test.Draw().at(x, y).b}; };

    EXPECT_EQ(blue(200, 200), 0);
    EXPECT_EQ(blue(102, 298), 255) << "the corner is round";
    const int shadow = red(200, 88);
    // 88 lies 12 below the lower edge and 311 about as far above the upper one.
    EXPECT_LT(shadow, red(200, 311) - 15) << "the shadow falls downwards";
    shape.node().SetLocalScale({1, 1, 2});
    EXPECT_LT(red(200, 88), shadow - 10) << "further, for a shape that is lifted";
    look.SetShadow(0);
    EXPECT_EQ(red(200, 88), 255);

    look.SetFill(0);
    EXPECT_EQ(blue(200, 200), 255);
    EXPECT_LT(blue(102, 200), 20) << "the outline stays";
    look.SetOutline(0);
    EXPECT_EQ(blue(102, 200), 255);

    look.SetFill(1);
    // A cut-off below the default of 0.5 lets the shape grow: x 90 is 10 outside its rectangle and
    // is now filled.
    look.SetCutoff(0.4f);
    EXPECT_EQ(blue(90, 200), 0);
}

TEST(DistanceFieldTest, TheMaskTurnsTheNormalsAndNothingElse) {
    TestCanvas test;
    VertexStream stream;
    stream.vertices.push_back({.position = {1, 2, 0}});
    // The normal starts as kUp, so that a mask that did nothing would fail.
    stream.vertices[0].normal = kUp;
    const Box image = test.screen.Child("Image");
    image.Add<Image>();
    image.Add<Vellmark::Ui::DistanceFieldMask>().ModifyMesh(stream);
    EXPECT_EQ(stream.vertices[0].normal, kForward);
    EXPECT_EQ(stream.vertices[0].position, float3(1, 2, 0));
}

// The insets are in the canvas's units, which a larger screen scales up.
TEST(GameViewRectTest, EachInsetShrinksItsOwnSide) {
    TestCanvas test;
    const Box box = test.screen.Child("View");
    box.rect().SetPivot(kBottomLeft);
    auto& view = box.Add<Vellmark::Ui::GameViewRect>();
    view.SetLeft(100);
    view.SetBottom(60);
    view.SetRight(220);
    view.SetTop(120);
    EXPECT_EQ(box.rect().screenRect().min(), float2(100, 60));
    // Across, 1280 - 100 - 220 = 960 is 0.75 of 1280; upwards, 720 - 60 - 120 = 540 is 0.75 of
    // 720. At twice the size the insets double as well, so the shares stay the same.
    for (const int2& size : {int2(1280, 720), int2(2560, 1440)}) {
        Display::Instance()->Resize(size);
        test.RunFrames();
        EXPECT_FLOAT_EQ(view.GetRelativeRect().width, 0.75f) << size.x;
        EXPECT_FLOAT_EQ(view.GetRelativeRect().height, 0.75f) << size.x;
    }
}

// Each row of the line table, with its side on and off, and the two triangles of every cell that
// shows, in the order of the cells.
TEST(CornerImageTest, EachLineAndEachCellIsWhereItsRowPutsIt) {
    using Cells = std::vector<int>;  // bottom-left 0, bottom 1, ... top-right 8
    // Vertices are numbered 4 * row + column from the bottom left. The triangles run clockwise,
    // and each corner cell is split from its outer corner inwards, as cell 2 is between 3 and 6.
    const std::array<std::array<int, 6>, 9> kTriangles{{{1, 0, 5, 5, 0, 4},
                                                        {2, 1, 6, 6, 1, 5},
                                                        {2, 6, 3, 3, 6, 7},
                                                        {5, 4, 9, 9, 4, 8},
                                                        {5, 9, 10, 10, 6, 5},
                                                        {7, 6, 11, 11, 6, 10},
                                                        {8, 12, 9, 9, 12, 13},
                                                        {10, 9, 14, 14, 9, 13},
                                                        {11, 10, 15, 15, 10, 14}}};
    struct Case {
        const char* name;
        std::function<void(CornerImage&)> prepare;
        std::array<float, 4> x, y;
        Cells cells;
    };
    // A side switched off puts both of its lines on the rectangle's edge and drops its three
    // cells: without the left, the lines are at 0 and cells 0, 3 and 6 go.
    const Case cases[] = {
        {"whole",
         [](auto&) {},
         {-2.5f, 7.5f, 92.5f, 102.5f},
         {-2.5f, 7.5f, 32.5f, 42.5f},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"no left",
         [](auto& i) { i.left = false; },
         {0, 0, 92.5f, 102.5f},
         {-2.5f, 7.5f, 32.5f, 42.5f},
         {1, 2, 4, 5, 7, 8}},
        {"no right",
         [](auto& i) { i.right = false; },
         {-2.5f, 7.5f, 100, 100},
         {-2.5f, 7.5f, 32.5f, 42.5f},
         {0, 1, 3, 4, 6, 7}},
        {"no bottom",
         [](auto& i) { i.bottom = false; },
         {-2.5f, 7.5f, 92.5f, 102.5f},
         {0, 0, 32.5f, 42.5f},
         {3, 4, 5, 6, 7, 8}},
        {"no top",
         [](auto& i) { i.top = false; },
         {-2.5f, 7.5f, 92.5f, 102.5f},
         {-2.5f, 7.5f, 40, 40},
         {0, 1, 2, 3, 4, 5}},
        {"hollow",
         [](auto& i) { i.center = false; },
         {-2.5f, 7.5f, 92.5f, 102.5f},
         {-2.5f, 7.5f, 32.5f, 42.5f},
         {0, 1, 2, 3, 5, 6, 7, 8}},
    };
    TestCanvas test;
    const auto sprite = std::make_shared<Sprite>(
        Sprite{std::make_shared<Texture>(8, 8), {0, 0, 8, 8}, {0, 0, 2, 2}});
    // v is 1 on the outer lines and 0 on the inner ones, whichever sides are on.
    constexpr std::array<float, 4> kV{1, 0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = test.screen.Child("Image").Size(100, 40).Pin(kBottomLeft).Add<CornerImage>();
        image.SetSprite(sprite);
        c.prepare(image);
        const VertexStream& mesh = image.Mesh(1);
        ASSERT_EQ(mesh.vertices.size(), 16u);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const UiVertex& vertex = mesh.vertices[4 * row + column];
                EXPECT_NEAR(vertex.position.x, c.x[column], 1e-4f);
                EXPECT_NEAR(vertex.position.y, c.y[row], 1e-4f);
                EXPECT_NEAR(vertex.uv0.y, kV[row], 1e-4f);
            }
        }
        std::vector<int> triangles;
        for (const int cell : c.cells) {
            // Laid end to end, the triangles also fix the order of the cells.
            triangles.insert(triangles.end(), kTriangles[cell].begin(), kTriangles[cell].end());
        }
        EXPECT_THAT(mesh.triangles, testing::ElementsAreArray(triangles));
    }
}

// Each look value goes to its own channel, as its difference from the default, and nothing else
// of a vertex changes but its normal.
TEST(DistanceFieldTest, EachValueGoesToItsOwnChannel) {
    // uv1 takes outline and shadow, uv2 cut-off and fill, each less its default of 1, or 0.5 for
    // the cut-off: a cut-off of 0.3 gives 0.3 - 0.5 = -0.2.
    struct Case {
        const char* name;
        std::function<void(DistanceFieldSettings&)> set;
        float2 uv1, uv2;
    };
    const Case cases[] = {
        {"defaults", [](auto&) {}, {0, 0}, {0, 0}},
        {"cut-off", [](auto& look) { look.SetCutoff(0.3f); }, {0, 0}, {-0.2f, 0}},
        {"outline", [](auto& look) { look.SetOutline(0.25f); }, {-0.75f, 0}, {0, 0}},
        {"shadow", [](auto& look) { look.SetShadow(0.5f); }, {0, -0.5f}, {0, 0}},
        {"fill", [](auto& look) { look.SetFill(0.1f); }, {0, 0}, {0, -0.9f}},
    };
    TestCanvas test;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Kit::Box image = test.screen.Child("Image");
        image.Add<Image>();
        auto& look = image.Add<DistanceFieldSettings>();
        c.set(look);
        // The 7s must be overwritten even for the defaults, which proves that zeros are written
        // and not merely left.
        const UiVertex before{.position = {1, 2, 0},
                              .normal = kUp,
                              .color = {10, 20, 30, 40},
                              .uv0 = {0.5f, 0.25f},
                              .uv1 = {7, 7},
                              .uv2 = {7, 7}};
        VertexStream stream;
        stream.vertices = {before, before};
        look.ModifyMesh(stream);
        for (const UiVertex& vertex : stream.vertices) {
            EXPECT_NEAR(vertex.uv1.x, c.uv1.x, 1e-6f);
            EXPECT_NEAR(vertex.uv1.y, c.uv1.y, 1e-6f);
            EXPECT_NEAR(vertex.uv2.x, c.uv2.x, 1e-6f);
            EXPECT_NEAR(vertex.uv2.y, c.uv2.y, 1e-6f);
            EXPECT_EQ(vertex.normal, kForward);
            EXPECT_EQ(vertex.position, before.position);
            EXPECT_EQ(vertex.color, before.color);
            EXPECT_EQ(vertex.uv0, before.uv0);
        }
    }
}

}  // namespace
