/*
 * Feeds arbitrary bytes to the readers of settings, text codes, pictures and town files, and
 * checks what they accept. Refusing input is a valid outcome; accepted input must keep to its
 * limits or survive being written and read again. The table at the end ties a name to a function
 * that starts the target and one that makes its seeds, so a caller starts a target once and then
 * runs it on many inputs. Three targets keep nothing between inputs, while the town target loads
 * all of its inputs into one world, so there the order matters.
 */
#include "fuzz/fuzz_targets.h"

#include <array>
#include <set>
#include <span>
#include <tuple>

#include <gtest/gtest.h>
#include <png.h>

#include "engine/gfx/picture.h"
#include "engine/storage/files.h"
#include "support/captured_log.h"
#include "support/test_world.h"
#include "world/settings_data.h"
#include "world/text_save_system.h"

namespace {

using namespace Vellmark;

// Its pictures are left out, being large, and the picture target's business.
SaveData SampleTown(int number) {
    const Files::Path file = Files::ProgramAssetFolder() / fmt::format("Town/Qmf{}.zelb", number);
    std::optional<SaveData> town = ReadTownFile(file);
    // A missing file fails the test, but the empty town lets the caller go on without reading an
    // empty optional.
    EXPECT_TRUE(town) << file;
    if (!town) return {};
    town->smallJpg.clear();
    town->bigJpg.clear();
    return *town;
}

void FuzzSettings(std::string_view bytes) {
    if (const auto settings = SettingsFromXml(bytes)) {
        // Both sides are compared as optionals, so a second reading that fails counts as a
        // difference too.
        EXPECT_EQ(SettingsFromXml(SettingsToXml(*settings)), settings);
    }
}

std::vector<std::string> SettingsSeeds() {
    // The last seed's text comes from character references, a CDATA section holding "]]" and an
    // escaped ">". Together they give "]]>", which XML doesn't allow bare in text, so the writer
    // has to escape it.
    return {
        SettingsToXml({}), SettingsToXml({"Town3.zelb", UINT64_MAX, 14}),
        "<SettingsData><lastSave>&#13;&#1;<![CDATA[]]]]>&gt;<!-- --></lastSave></SettingsData>"};
}

void ExpectToSurviveAsCode(const SaveData& town) {
    const std::string code = TextSaveSystem::SaveToString(town.corners, town.voxels);
    SaveData again;
    // A failure leaves only this helper; the caller carries on with its other checks.
    ASSERT_TRUE(TextSaveSystem::LoadFromString(code, again.corners, again.voxels));
    EXPECT_EQ(again.corners, town.corners);
    EXPECT_EQ(again.voxels, town.voxels);
}

void FuzzTextCode(std::string_view bytes) {
    CapturedLog log;
    SaveData town;
    if (!TextSaveSystem::LoadFromString(bytes, town.corners, town.voxels)) return;
    // Whatever the loader accepts must already be acceptable as a town, without a further check by
    // its caller.
    ASSERT_TRUE(town.IsAcceptable());
    if (!town.corners.empty()) ExpectToSurviveAsCode(town);
}

std::vector<std::string> TextCodeSeeds() {
    return {"AAAE", "GSy5zgQGUlBA4nbAQfCidJAAIfCi6LZH", "NAh3CZgIgVtcN", std::string(40, '-'),
            SampleTown(0).saveString};
}

void FuzzPicture(std::string_view bytes) {
    CapturedLog log;
    const std::optional<Picture> picture = DecodePicture(AsBytes(bytes));
    if (!picture) return;
    // The sides are checked before their product, so that the pixel count is compared only for
    // sides within the limits.
    ASSERT_GT(std::min(picture->width(), picture->height()), 0);
    ASSERT_LE(std::max(picture->width(), picture->height()), Picture::kMaxSide);
    EXPECT_EQ(std::ssize(picture->pixels()), picture->width() * picture->height());
}

// Of 5 x 3 pixels, in a kind that the game does not write but a town's file may hold.
std::vector<uint8_t> OtherPng(png_uint_32 format, const void* pixels, const void* colormap) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = 5, .height = 3, .format = format};
    // Two entries match the six bytes of RGB that the caller passes as the colormap.
    if (colormap) image.colormap_entries = 2;
    png_alloc_size_t size = 0;
    // Without a buffer, libpng only reports the size needed; the second call writes. A row stride
    // of 0 stands for tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap);
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colormap))
        << image.message;
    return bytes;
}

std::vector<std::string> PictureSeeds() {
    Picture picture(17, 9, Color32(200, 90, 40, 255));
    // One fully transparent pixel makes the two PNG encodings differ in how they treat alpha.
    picture.at(3, 4) = Color32(0);
    const std::array<uint16_t, 5 * 3 * 4> deep{1, 60'000, 300, 65'535, 7};
    const std::array<uint8_t, 5 * 3> grey{0, 255, 1, 128}, indices{0, 1, 1, 0, 1};
    const std::array<uint8_t, 2 * 3> colormap{255, 0, 0, 0, 0, 255};
    std::vector<std::string> seeds;
    for (const auto& bytes :
         {EncodePng(picture), EncodePng(picture, Alpha::Keep), EncodeJpg(picture, 80),
          OtherPng(PNG_FORMAT_GRAY, grey.data(), nullptr),
          OtherPng(PNG_FORMAT_LINEAR_RGB_ALPHA, deep.data(), nullptr),
          OtherPng(PNG_FORMAT_RGB_COLORMAP, indices.data(), colormap.data())}) {
        seeds.emplace_back(bytes.begin(), bytes.end());
        // Each picture also goes in cut short. In a PNG the 20 bytes take the end chunk of 12 and
        // at least 8 bytes before it. The encoding must be longer than that.
        seeds.emplace_back(bytes.begin(), bytes.end() - 20);
    }
    return seeds;
}

// Of an acceptable town.
bool HoldsDuplicates(const SaveData& town) {
    std::set<std::tuple<int, int, int>> blocks;
    std::span unread(town.voxels);
    for (const SaveData::C& corner : town.corners) {
        // The voxels of all corners lie in one row, and each corner owns the next count of them.
        // The counts must not add up to more than there are, or first() would overrun the span; an
        // acceptable town ensures that. The set outlives the corner, so a place listed under two
        // corners is found as well.
        for (const SaveData::V voxel : unread.first(corner.count)) {
            if (!blocks.emplace(corner.x, corner.y, voxel.h).second) return true;
        }
        unread = unread.subspan(corner.count);
    }
    return false;
}

// Each town is loaded over the one before, as in the game, and then over the empty sea.
void FuzzTownFile(TestWorld& world, std::string_view bytes) {
    const std::optional<SaveData> town = TownFromXml(bytes);
    if (!town) return;
    // A town that can be read must come back equal from its own XML, even if the world would
    // refuse it.
    EXPECT_EQ(TownFromXml(TownToXml(*town)), town);

    CapturedLog log;
    const SaveData before = world.Town();
    // The outcome can depend on the town that stood before, so a failure has to name that one too.
    SCOPED_TRACE("loaded over " + TownToXml(before));
    world.Load(*town);
    const SaveData shown = world.Town();
    // This holds after a refusal as well, since the world then still shows a town.
    ExpectToSurviveAsCode(shown);
    const bool acceptable = town->IsAcceptable();
    if (acceptable) {
        // Loading over nothing must show the same as loading over the earlier town; a difference
        // means that something of the earlier one was left.
        world.Load({});
        world.Load(*town);
        const SaveData again = world.Town();
        // Only the place of an empty town may follow the one before, where the record names none.
        if (!shown.voxels.empty()) {
            EXPECT_EQ(TownToXml(again), TownToXml(shown)) << "It shows what was shown before.";
        }
        EXPECT_EQ(again.voxels.empty(), shown.voxels.empty());
    } else {
        EXPECT_EQ(shown, before);
    }

    // A refused town says why, a block that is there twice is reported, and nothing else is.
    const bool duplicates = acceptable && HoldsDuplicates(*town);
    for (const std::string& line : log.errors) {
        EXPECT_TRUE(line.starts_with("The town is refused") ||
                    (duplicates && line.starts_with("Voxel already exists")))
            << line;
    }
}

std::vector<std::string> TownFileSeeds() {
    // On one world the order counts, as each seed meets what the one before left. The second town
    // leaves {2, 3} at (0, 0), and the third then brings {4, 3} and {2, 3} for that same place.
    // The fourth is refused because its corner counts two voxels where there is one.
    const SaveData towns[] = {
        {.saveString = "AAAE", .corners = {{0, 0, 0}}, .smallJpg = {1, 2}, .bigJpg = {3}},
        {.corners = {{-9, 0, 2}, {0, 0, 2}}, .voxels = {{15, 0}, {5, 1}, {15, 0}, {2, 3}}},
        // A block twice over, the second as shown before.
        {.corners = {{0, 0, 3}}, .voxels = {{15, 0}, {4, 3}, {2, 3}}},
        // Refused.
        {.corners = {{0, 0, 2}}, .voxels = {{15, 0}}},
        // Out of order, twice over, and off the grid.
        {.corners = {{9, 0, 3}, {9, 0, 1}, {1, 1, 1}},
         .voxels = {{1, 255}, {7, 0}, {2, 255}, {99, 0}, {15, 0}}},
        // Too far apart, and as far out as may be.
        {.corners = {{-720, 0, 1}, {0, 0, 1}, {720, 0, 1}}, .voxels = {{15, 0}, {15, 0}, {15, 0}}},
        {.corners = {{999'936, 999'936, 2}}, .voxels = {{15, 0}, {4, 1}}},
        {},
        // Empty, but not as it is saved: no place for the empty town.
        {.corners = {{0, 5, 0}, {9, 0, 0}}},
        SampleTown(0),
    };
    std::vector<std::string> seeds;
    for (const SaveData& town : towns) seeds.push_back(TownToXml(town));
    return seeds;
}

template <void (*run)(std::string_view)>
FuzzTarget::Run Stateless() {
    return run;
}

FuzzTarget::Run StartWorld() {
    // std::function needs a callable that can be copied, and the shared pointer makes the copies
    // use one world, which lives until the last of them is gone.
    return [world = std::make_shared<TestWorld>()](std::string_view bytes) {
        FuzzTownFile(*world, bytes);
    };
}

}  // namespace

// The names also become parts of test names, so they may hold only letters, digits and
// underscores.
std::vector<FuzzTarget> FuzzTargets() {
    return {{"settings", Stateless<FuzzSettings>, SettingsSeeds},
            {"text_code", Stateless<FuzzTextCode>, TextCodeSeeds},
            {"picture", Stateless<FuzzPicture>, PictureSeeds},
            {"town_file", StartWorld, TownFileSeeds}};
}
