/*
 * Pins down the XML form of the town and settings records and their trip through a file. Tests
 * start from kTown, from a small record or from raw text, pass it through the writer or the
 * reader, and compare the results. The reader must take odd but well-formed XML and fill gaps with
 * defaults, yet yield nothing for broken text or numbers out of range.
 */
#include "world/save_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/captured_log.h"
#include "support/test_engine.h"
#include "world/settings_data.h"

namespace Vellmark {
namespace {

// The values meet the awkward spots of the format, such as characters that XML must escape. The
// bytes FB FF split into the six-bit values 62, 63 and 60, so their base64 text +/8= uses both
// special letters and padding.
const SaveData kTown{.saveString = "a<b>&",
                     .cam = {1, 2, 255},
                     .corners = {{-9, 18, 2}},
                     .voxels = {{15, 0}, {3, 255}},
                     .smallJpg = {0xFB, 0xFF},
                     .bigJpg = {'t', 'o', 'w', 'n'}};

std::string TownWith(const std::string& content) {
    return "<SaveData>" + content + "</SaveData>";
}

TEST(SaveDataTest, IsWrittenAsAnElementForEachField) {
    std::string xml = TownToXml(kTown);
    EXPECT_THAT(xml, testing::StartsWith(R"(<?xml version="1.0" encoding="utf-8"?>)"));
    // Comes after the check of the declaration, whose own spaces it removes too. What remains
    // compares without regard to the writer's indentation.
    std::erase_if(xml, isspace);
    EXPECT_THAT(xml,
                testing::EndsWith(TownWith(
                    "<saveString>a&lt;b&gt;&amp;</saveString><cam><x>1</x><y>2</y><z>255</z></cam>"
                    "<corners><C><x>-9</x><y>18</y><count>2</count></C></corners>"
                    "<voxels><V><t>15</t><h>0</h></V><V><t>3</t><h>255</h></V></voxels>"
                    "<smallJpg>+/8=</smallJpg><bigJpg>dG93bg==</bigJpg>")));
    EXPECT_THAT(TownToXml({}), testing::Not(testing::HasSubstr("Jpg")));
}

TEST(SaveDataTest, ReadsWhatOtherWritersMayProduce) {
    const std::string xml =
        "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!-- a town -->\r\n"
        "<SaveData xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>\r\n"
        "  <smallJpg> dG9\r\n3 </smallJpg> <weather><x>sunny</x></weather>"
        "  <corners> <C> <count> 1 </count><x>-<!-- west -->27</x> </C> <D/> </corners>"
        "  <cam><y><![CDATA[9]]></y></cam> <voxels />\r\n</SaveData>\r\n";
    // What the text leaves out keeps its default, such as 127 for the camera's x and z. The number
    // split by a comment joins to -27, weather and D are skipped, and dG93 without its line break
    // gives tow.
    const SaveData expected{
        .cam = {127, 9, 127}, .corners = {{-27, 0, 1}}, .smallJpg = {'t', 'o', 'w'}};
    EXPECT_EQ(TownFromXml(xml), expected);
}

TEST(SaveDataTest, MalformedTextYieldsNoRecord) {
    // The text with a zero byte needs its length of 13, since a plain literal would end after the
    // 11 characters of a valid record. The single base64 letter d carries six bits, too few for a
    // byte.
    const std::string texts[] = {
        "",
        "<SettingsData/>",
        "<SaveData>",
        "<SaveData/><SaveData/>",
        "<SaveData/>more",
        "more<SaveData/>",
        std::string("<SaveData/>\0<", 13),
        TownWith("<cam><x>256</x></cam>"),
        TownWith("<cam><x>-1</x></cam>"),
        TownWith("<cam><x/></cam>"),
        TownWith("<cam><x>1.5</x></cam>"),
        TownWith("<cam><x>1<y/></x></cam>"),
        TownWith("<corners><C><x>2147483648</x></C></corners>"),
        TownWith("<voxels><V><t>red</t></V></voxels>"),
        TownWith("<bigJpg>dG9</bigJpg>"),
        TownWith("<bigJpg>d===</bigJpg>"),
        TownWith("<bigJpg>dG9!</bigJpg>"),
    };
    for (const std::string& text : texts) EXPECT_FALSE(TownFromXml(text)) << text;
}

TEST(SaveDataTest, NoDepthOfNestingOverflowsTheStack) {
    std::string opening, closing;
    for (int depth = 0; depth < 300'000; ++depth) {
        opening += "<x>";
        closing += "</x>";
    }
    // A reader that called itself once per level would need 300,000 calls on the stack. The nest
    // inside cam fails because x must hold a number; the closed one outside it is skipped as
    // unknown.
    EXPECT_FALSE(TownFromXml(TownWith(opening)));
    EXPECT_FALSE(TownFromXml(TownWith("<cam>" + opening + closing + "</cam>")));
    EXPECT_EQ(TownFromXml(TownWith(opening + closing)), SaveData());
}

TEST(SaveDataTest, RefusesOnlyWhatCannotBeLoaded) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Counts must not be negative or claim more voxels than there are. In the third town
    // 2147483647 twice plus 2 makes 4294967296, which wraps to 0 in 32 bits and would then match
    // the empty voxel list.
    const SaveData refused[] = {
        {.corners = {{0, 0, 1}, {9, 0, -1}}, .voxels = {{15, 0}}},
        {.corners = {{0, 0, 1}, {9, 0, 1}}, .voxels = {{15, 0}}},
        {.corners = {{0, 0, kMost}, {9, 0, kMost}, {18, 0, 2}}},
        {.corners = {{0, 0, 1}}, .voxels = {{15, 1}}},
        {.corners = {{1'000'001, 0, 0}}},
        {.corners = {{0, -kMost - 1, 0}}},
    };
    for (const SaveData& town : refused) {
        CapturedLog log;
        EXPECT_FALSE(town.IsAcceptable());
        EXPECT_EQ(log.errors.size(), 1u);
    }
    // The limit of one million is itself allowed, as are repeated corners with no voxels, a type
    // of 200, and a third voxel beyond the 2 that the counts add up to.
    const SaveData odd{.corners = {{1'000'000, -1'000'000, 2}, {1, 1, 0}, {1, 1, 0}},
                       .voxels = {{14, 255}, {200, 0}, {0, 0}}};
    EXPECT_TRUE(odd.IsAcceptable());
    EXPECT_TRUE(SaveData().IsAcceptable());
}

TEST(SaveDataTest, ATownSurvivesItsFileAndAFailedWriteOverIt) {
    TestEngine engine;
    const auto file = engine.dataFolder() / "Town0.zelb";
    EXPECT_FALSE(ReadTownFile(file));
    ASSERT_TRUE(WriteTownFile(file, kTown));

    CapturedLog log;
    Files::Instance()->writeFault = [](Files::WriteStep step, const auto&) {
        return step == Files::WriteStep::Sync;
    };
    // The write breaks off at the sync step, and by then the empty town must not have replaced
    // what the file held.
    EXPECT_FALSE(WriteTownFile(file, {}));
    EXPECT_EQ(ReadTownFile(file), kTown);
}

TEST(SettingsDataTest, SurviveTheirFileWithOrWithoutALastTown) {
    TestEngine engine;
    EXPECT_FALSE(ReadSettingsFile());
    // No name and an empty name are different settings and must stay so, and the largest 64-bit
    // counter must not lose digits.
    for (const SettingsData& settings : {SettingsData{}, {""}, {"Town7.zelb", UINT64_MAX, 14}}) {
        ASSERT_TRUE(WriteSettingsFile(settings));
        EXPECT_EQ(ReadSettingsFile(), settings);
    }
    ASSERT_TRUE(Files::Write(engine.dataFolder() / "Sett.ings",
                             "<SettingsData><saveIterator>-1</saveIterator></SettingsData>"));
    EXPECT_FALSE(ReadSettingsFile());
}

// Each field of both records as construction makes it, written and read back unchanged, with no
// element for what is absent.
TEST(SaveDataTest, RecordsAsMadeHoldTheValuesOfTheirTables) {
    const SaveData town;
    EXPECT_EQ(town.saveString, "");
    EXPECT_EQ(town.cam, (SaveData::Cam{127, 0, 127}));
    EXPECT_TRUE(town.corners.empty() && town.voxels.empty());
    EXPECT_TRUE(town.smallJpg.empty() && town.bigJpg.empty());
    std::string xml = TownToXml(town);
    std::erase_if(xml, isspace);
    EXPECT_THAT(xml, testing::HasSubstr("<cam><x>127</x><y>0</y><z>127</z></cam>"));
    EXPECT_THAT(xml, testing::ContainsRegex("<saveString(/>|></saveString>)"));
    EXPECT_THAT(xml, testing::ContainsRegex("<corners(/>|></corners>)"));
    EXPECT_THAT(xml, testing::ContainsRegex("<voxels(/>|></voxels>)"));
    EXPECT_EQ(TownFromXml(TownToXml(town)), town);

    const SettingsData settings;
    EXPECT_FALSE(settings.lastSave);
    EXPECT_EQ(settings.saveIterator, 0u);
    EXPECT_EQ(settings.currentColor, 0);
    EXPECT_THAT(SettingsToXml(settings), testing::Not(testing::HasSubstr("lastSave")));
    EXPECT_EQ(SettingsFromXml(SettingsToXml(settings)), settings);
}

// Clearing keeps all but the blocks, and a copy without pictures takes the blocks and the pose.
TEST(SaveDataTest, ClearingAndCopyingKeepWhatTheyDoNotName) {
    SaveData cleared = kTown;
    cleared.Clear();
    SaveData expected = kTown;
    expected.corners.clear();
    expected.voxels.clear();
    EXPECT_EQ(cleared, expected);

    const SaveData other{.saveString = "other",
                         .cam = {9, 8, 7},
                         .corners = {{0, 0, 1}},
                         .voxels = {{15, 0}},
                         .smallJpg = {1},
                         .bigJpg = {2}};
    SaveData copy = kTown;
    copy.ReadNonImageDataFrom(other);
    // The saveString is not taken over either, so the copy keeps its own text beside the other
    // town's blocks.
    expected = kTown;
    expected.cam = other.cam;
    expected.corners = other.corners;
    expected.voxels = other.voxels;
    EXPECT_EQ(copy, expected);
}

}  // namespace
}  // namespace Vellmark
