/*
 * Checks the pictures made of a town: the small one kept inside a save and the screenshots written
 * to disk. The town fixture loads the default town and stops the clock, so that pictures taken at
 * different moments differ only by what the test changed. Shoot() runs the screenshot routine,
 * Screenshots() reads the files back from the folder, and Difference() holds pictures against each
 * other or against Screen(). The SaveCameraTest cases build a bare TestWorld instead and look at
 * framing and size.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/default_town.h"
#include "economy/game_manager.h"
#include "engine/app/display.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"
#include "engine/storage/files.h"
#include "engine/widgets/rect_transform.h"
#include "input/focus.h"
#include "input/save_camera.h"
#include "input/screenshot_camera.h"
#include "support/captured_log.h"
#include "support/test_world.h"

namespace {

using namespace Vellmark;
using Format = ScreenshotCamera::Format;

// Neither side divides by three, so a third of it, 133 x 80, leaves a remainder both ways.
constexpr int2 kScreen{400, 241};

// The area must lie inside the picture and hold at least one pixel, since the sum is divided by
// width times height.
float3 MeanColor(const Picture& picture, PixelRect area) {
    float3 sum;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) sum += float3(picture.at(area.x + x, area.y + y));
    }
    return sum / static_cast<float>(area.width * area.height);
}

// How far the pictures' colours lie apart, in steps of 255, over a coarse mesh of patches.
float Difference(const Picture& a, PixelRect areaOfA, const Picture& b) {
    constexpr int kPatches = 8;
    const auto patch = [](PixelRect area, int column, int row) {
        // Multiplying before dividing spreads the patches over the whole area: at width 133 each
        // is 16 wide and the last starts at 133 * 7 / 8 = 116, not at 16 * 7 = 112. Both sides
        // need at least 8 pixels, or the patches are empty and have no mean.
        return PixelRect{area.x + area.width * column / kPatches,
                         area.y + area.height * row / kPatches, area.width / kPatches,
                         area.height / kPatches};
    };
    float sum = 0;
    for (int i = 0; i < kPatches * kPatches; ++i) {
        const int column = i % kPatches, row = i / kPatches;
        // Patches are matched by their place in the mesh, so areas of different sizes can be
        // compared. A single patch that is 64 steps off moves the result by 1.
        sum += glm::distance(MeanColor(a, patch(areaOfA, column, row)),
                             MeanColor(b, patch({0, 0, b.width(), b.height()}, column, row)));
    }
    return sum / (kPatches * kPatches);
}

class TownPicturesTest : public testing::Test, public TestWorld {
protected:
    TownPicturesTest() : TestWorld(Output::Offscreen, kScreen) {
        Load(DefaultTown());
        // The save and screenshot cameras deliver their pictures without this drawing; Screen()
        // has to turn it on again.
        engine().SetDrawing(false);
        RunSeconds(2);
        clock().frameSeconds = 0;  // holds the sea and the date still
    }

    // With no frame and no size the routine takes the whole view at screen size. Four frames must
    // be enough for it to finish, because the tests look into the folder right afterwards.
    void Shoot(Format format, const RectTransform* frame = nullptr, int2 size = {}) {
        ScreenshotCamera& camera = *world().screenshotCamera;
        camera.StartRoutine(camera.CaptureRoutine(frame, size.x, size.y, format));
        RunFrames(4);
    }

    std::vector<Picture> Screenshots(std::string_view extension) {
        std::vector<Picture> pictures;
        for (const Files::Entry& entry : Files::List(folder, extension)) {
            EXPECT_THAT(entry.path.stem().string(), testing::MatchesRegex("Zellbury-[0-9]+"));
            pictures.push_back(DecodePicture(AsBytes(*Files::Read(entry.path))).value());
        }
        return pictures;
    }

    Picture Screen() {
        engine().SetDrawing(true);
        RunFrames();
        return engine().ReadScreen();
    }

    const std::filesystem::path folder = dataFolder() / "Screenshots";
};

TEST_F(TownPicturesTest, ASaveCarriesTheTownWhereverTheViewIsPanned) {
    SaveData town, panned, empty;
    world().PopulateSaveData(town);
    const Picture picture = DecodePicture(town.smallJpg).value();
    EXPECT_EQ(int2(picture.width(), picture.height()), int2(133, 80));
    EXPECT_EQ(town.bigJpg, town.smallJpg);
    EXPECT_EQ(town.saveString, world().GetSaveString());
    EXPECT_EQ(town.cam, DefaultTown().cam);
    EXPECT_EQ(GameManager::Instance()->Hint->texture->width(), 133);

    world().focus->PanCamera({200, 100}, {100, 0});
    RunFrames();
    world().PopulateSaveData(panned);
    const PixelRect all{0, 0, 133, 80};
    // Less than one step of 255 on average: the save camera must not follow the panned view.
    EXPECT_LT(Difference(picture, all, DecodePicture(panned.smallJpg).value()), 1);

    Load({});
    world().PopulateSaveData(empty);
    // Proves that the measure can tell pictures apart; two blank pictures would pass the check
    // above.
    EXPECT_GT(Difference(picture, all, DecodePicture(empty.smallJpg).value()), 10);
}

// The save camera turns about the middle of the graph's bounds at half their height, and stands
// back 1.1 x 6.974829 from a box that is a single point.
TEST(SaveCameraTest, ATownSavedRightAfterAnEditIsFramedAsItIsOnceTheWorldRests) {
    TestWorld test;
    const Node& eye = test.world().saveCamera->cam->node();
    // Saving is what places the camera, so its position is read only after PopulateSaveData().
    const auto save = [&] {
        SaveData town;
        test.world().PopulateSaveData(town);
        return eye.position();
    };
    // 1.1 * 6.974829 = 7.6723. With nothing built the box is a point at the origin, so the length
    // of the position is the distance to it.
    EXPECT_NEAR(glm::length(save()), 7.672f, 1e-3f) << "from the empty sea's centre";

    const int2 column = test.VertexNear({6, 0});
    ASSERT_TRUE(test.Add(column, 0));
    // Taken before Settle(). If the camera used bounds that lag behind the edit, the second save
    // would be seen from another place.
    const float3 atOnce = save();
    test.Settle();
    EXPECT_LT(glm::distance(atOnce, save()), 1e-4f);
    // A block on the grid's vertex, which lies a little off its hexagon's middle.
    const float3 block = test.BlockCenter(column, 0);
    EXPECT_NEAR(glm::distance(atOnce, block), 7.672f, 0.3f);
    // A cosine of 0.999 lets the aim be about 2.6 degrees off.
    EXPECT_GT(glm::dot(glm::normalize(block - atOnce), eye.forward()), 0.999f);
}

TEST_F(TownPicturesTest, AnUprightScreenGivesTheSameWidePicture) {
    SaveData wide, upright;
    world().PopulateSaveData(wide);
    // Now 241 x 400, yet the longer side still gives the width, 400 / 3 = 133, and the shorter one
    // the height, 241 / 3 = 80.
    Display::Instance()->Resize({kScreen.y, kScreen.x});
    RunFrames();
    world().PopulateSaveData(upright);
    const Picture picture = DecodePicture(upright.smallJpg).value();
    ASSERT_EQ(int2(picture.width(), picture.height()), int2(133, 80));
    EXPECT_LT(Difference(picture, {0, 0, 133, 80}, DecodePicture(wide.smallJpg).value()), 1);
}

TEST_F(TownPicturesTest, AScreenshotShowsTheViewOrWhatLiesInTheFrame) {
    auto& frame = root().AddChild().Add<RectTransform>();
    frame.SetSizeDelta({120, 120});
    frame.node().SetPosition({150, 120, 0});  // left of the middle, as beside the open menu
    Shoot(Format::Png);
    // A different format from the first shot, so that each file can be found by its extension.
    Shoot(Format::Jpg, &frame, {300, 300});
    EXPECT_EQ(Shader::globals().Get<float>("_AaFactor"), 1);

    const Picture screen = Screen();
    const Picture whole = Screenshots(".png").at(0), framed = Screenshots(".jpg").at(0);
    EXPECT_EQ(int2(whole.width(), whole.height()), kScreen);
    EXPECT_EQ(int2(framed.width(), framed.height()), int2(300));
    EXPECT_LT(Difference(screen, {0, 0, kScreen.x, kScreen.y}, whole), 4);
    // The frame is centred on (150, 120), so its corner lies at 150 - 60 = 90 and 120 - 60 = 60.
    // The shot scales its 120 pixels up to 300.
    EXPECT_LT(Difference(screen, {90, 60, 120, 120}, framed), 8);
}

TEST_F(TownPicturesTest, AScreenshotNeverReplacesAnother) {
    auto& frame = root().AddChild().Add<RectTransform>();
    const CapturedLog log;
    // With the clock stopped, each shot begins at the same name and has to step past those already
    // taken. The eleventh shot runs out of names to try, logs one error and writes nothing.
    for (int i = 0; i < 11; ++i) Shoot(Format::Png, &frame, {8, 8});
    EXPECT_EQ(Screenshots(".png").size(), 10u);
    EXPECT_EQ(log.errors.size(), 1u);
}

// The clock stands still, so each screenshot starts from the same number: the first name is the
// number stirred once, less one, and each taken name leads to the next by one more stir.
TEST_F(TownPicturesTest, EachTakenNameLeadsToTheNextByStirringItsNumberOnce) {
    // One xorshift step on 32 bits. From 1 the three lines give 8193, 8193 and 270369, so a file
    // numbered 0 would be followed by 270368.
    const auto stir = [](uint32_t n) {
        n ^= n << 13;
        n ^= n >> 17;
        n ^= n << 5;
        return n;
    };
    auto& frame = root().AddChild().Add<RectTransform>();
    std::set<std::string> before;
    std::vector<uint32_t> numbers;
    for (int i = 0; i < 4; ++i) {
        Shoot(Format::Jpg, &frame, {8, 8});
        for (const Files::Entry& entry : Files::List(folder, ".jpg")) {
            const std::string stem = entry.path.stem().string();
            // A listing holds the earlier files too; the set lets only the new one through,
            // whatever order they come in.
            if (!before.insert(stem).second) continue;
            numbers.push_back(static_cast<uint32_t>(std::stoul(stem.substr(stem.find('-') + 1))));
        }
        // One new file per shot keeps the numbers in the order of shooting, which the comparison
        // of neighbours below needs.
        ASSERT_EQ(numbers.size(), static_cast<size_t>(i + 1));
    }
    for (size_t i = 1; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i], stir(numbers[i - 1] + 1) - 1) << i;
    }
}

TEST(SaveCameraTest, TheStoredPictureIsAThirdOfTheScreenRoundedDown) {
    TestWorld test;
    // 1001 / 3 is 333.67, which rounding to the nearest would turn into 334.
    const std::pair<int2, int2> sizes[] = {{{1920, 1080}, {640, 360}},
                                           {{1000, 600}, {333, 200}},
                                           {{400, 241}, {133, 80}},
                                           {{1001, 1001}, {333, 333}},
                                           {{5, 3}, {1, 1}}};
    for (const auto& [screen, picture] : sizes) {
        Display::Instance()->Resize(screen);
        test.RunFrames();
        SaveData town;
        test.world().PopulateSaveData(town);
        const Picture stored = DecodePicture(town.smallJpg).value();
        EXPECT_EQ(int2(stored.width(), stored.height()), picture) << screen.x << " x " << screen.y;
        EXPECT_EQ(town.bigJpg, town.smallJpg);
    }
}

TEST_F(TownPicturesTest, AFailedScreenshotIsLoggedAndLeavesNoFile) {
    auto& frame = root().AddChild().Add<RectTransform>();
    const CapturedLog log;
    Shoot(Format::Png, &frame, {0, 10});
    Shoot(Format::Png, &frame, {1 << 20, 10});
    // Set only after the first two shots, so that those fail by their sizes alone and this one at
    // the sync step of the write.
    Files::Instance()->writeFault = [](Files::WriteStep step, const auto&) {
        return step == Files::WriteStep::Sync;
    };
    Shoot(Format::Png, &frame, {8, 8});
    EXPECT_EQ(log.errors.size(), 3u);
    // Looks at whatever is in the folder, so a leftover under a temporary name or another
    // extension fails too. The folder itself must exist, or is_empty() throws.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
