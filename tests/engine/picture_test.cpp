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

}  // namespace
