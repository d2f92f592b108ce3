#include "engine/gfx/picture.h"

#include <gmock/gmock.h>

namespace {

Picture Gradient() {
    Picture picture(40, 24);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = Color32(x * 6, y * 10, 90, 200);
    }
    return picture;
}

TEST(PictureTest, SurvivesBothFormatsTheRightWayUp) {
    const Picture source = Gradient();
    const auto png = DecodePicture(EncodePng(source, Alpha::Keep));
    ASSERT_TRUE(png);
    EXPECT_THAT(png->pixels(),
                testing::ElementsAreArray(source.pixels().data(), source.pixels().size()));

    const auto jpg = DecodePicture(EncodeJpg(source, 90));
    ASSERT_TRUE(jpg);
    EXPECT_LT(glm::distance(float3(jpg->at(30, 4)), float3(source.at(30, 4))), 10);
}

TEST(PictureTest, RefusesWhatIsCutShortOrTooLarge) {
    const Picture wide(Picture::kMaxSide + 1, 1);
    EXPECT_FALSE(DecodePicture(EncodePng(wide)));
    EXPECT_FALSE(DecodePicture(EncodeJpg(wide, 90)));
    for (const auto& bytes : {EncodePng(Gradient()), EncodeJpg(Gradient(), 90)}) {
        // A PNG has all its pixels before its last two checksums and its end mark.
        for (size_t length = 0; length + 20 < bytes.size(); ++length) {
            ASSERT_FALSE(DecodePicture(std::span(bytes).first(length))) << length;
        }
    }
}

// Each level of a mipmap: the sides as the device expects them, every pixel the mean of its area.
TEST(PictureTest, HalvesToTheMeanOfTheAreaThatEachPixelCovers) {
    struct Case {
        int width, height;
        int2 halved;
        std::vector<uint8_t> reds;  // of the halved picture, row by row from the bottom
    };
    // The source's reds rise by 10 along a row and by 50 from row to row.
    const Case cases[] = {
        {4, 2, {2, 1}, {30, 50}},  {3, 1, {1, 1}, {10}},
        {5, 1, {2, 1}, {8, 32}},  // 2.5 pixels each: 0 10 and half of 20, half of 20 30 40
        {1, 4, {1, 2}, {25, 125}}, {1, 1, {1, 1}, {0}},
    };
    for (const Case& c : cases) {
        Picture source(c.width, c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) source.at(x, y) = Color32(10 * x + 50 * y, 0, 7, 255);
        }
        const Picture halved = source.Halved();
        ASSERT_EQ(int2(halved.width(), halved.height()), c.halved) << c.width << "x" << c.height;
        std::vector<uint8_t> reds;
        for (const Color32& pixel : halved.pixels()) {
            reds.push_back(pixel.r);
            EXPECT_EQ(pixel, Color32(pixel.r, 0, 7, 255));
        }
        EXPECT_EQ(reds, c.reds) << c.width << "x" << c.height;
    }
    EXPECT_TRUE(Picture().Halved().pixels().empty());
}

}  // namespace
