/*
 * Checks the text code of a town, in which a letter holds six bits and fields are packed lowest
 * bit first. Encode and Decode wrap the two directions, and a town's saveString holds its code so
 * that whole records compare. CodeOf builds codes field by field, which allows inputs that no
 * acceptable town would give.
 */
#include "world/text_save_system.h"

#include <bit>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/captured_log.h"

namespace Vellmark {
namespace {

std::string Encode(const SaveData& town) {
    return TextSaveSystem::SaveToString(town.corners, town.voxels);
}

// Also checks that a failed load leaves the lists empty, with nothing of the part read before the
// failure.
std::optional<SaveData> Decode(const std::string& code) {
    SaveData town{.saveString = code};
    if (TextSaveSystem::LoadFromString(code, town.corners, town.voxels)) return town;
    EXPECT_TRUE(town.corners.empty() && town.voxels.empty());
    return std::nullopt;
}

// From pairs of a value and its width.
std::string CodeOf(const std::vector<std::pair<int, int>>& fields) {
    std::vector<int> letters;
    int length = 0;
    for (const auto& [value, width] : fields) {
        for (int bit = 0; bit < width; ++bit, ++length) {
            // A letter is added when the length reaches a multiple of six, and unused high bits
            // stay 0. The fields {0, 15} and {3, 4} set bits 15 and 16, which make 24 of the third
            // letter, and so give AAYA.
            letters.resize(length / 6 + 1);
            letters.back() |= (value >> bit & 1) << length % 6;
        }
    }
    std::string code;
    for (const int letter : letters) code += TextSaveAlphabet::alphabet[letter];
    return code;
}

TEST(TextCodeTest, KnownTownsHaveKnownCodes) {
    // In AAAE the header takes 19 zero bits, bit 19 is 0 for no ground block and bit 20 is the
    // terminator, which makes 4, or E, of the fourth letter.
    const SaveData towns[] = {
        {.saveString = "AAAE", .corners = {{0, 0, 0}}},
        {.saveString = "AAIgN", .corners = {{0, 0, 2}}, .voxels = {{15, 0}, {0, 1}}},
        {.saveString = "FC5AFog6zPhVVN",
         .corners = {{-9, 0, 3}, {-9, 9, 1}, {0, 0, 8}},
         .voxels = {{15, 0},
                    {5, 1},
                    {5, 2},
                    {15, 0},
                    {15, 0},
                    {0, 1},
                    {0, 2},
                    {0, 3},
                    {0, 4},
                    {0, 5},
                    {0, 6},
                    {0, 7}}},
        {.saveString = "GSy5zgQGUlBA4nbAQfCidJAAIfCi6LZH",
         .corners = {{-18, 9, 2}, {-9, 18, 1}, {0, -9, 2}, {0, 0, 1}, {9, -9, 3}, {9, 0, 1}},
         .voxels =
             {{15, 0}, {3, 5}, {1, 4}, {15, 0}, {2, 2}, {0, 6}, {15, 0}, {8, 2}, {10, 3}, {2, 1}}},
        {.saveString = "NAh3CZgIgVtcN",
         .corners = {{-2628, -3996, 5}, {-2628, -3987, 3}},
         .voxels = {{15, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {15, 0}, {1, 1}, {1, 2}}},
        {.saveString = "K1BcQQJx-7AIgqD",
         .corners = {{-288, 135, 2}, {224, 8, 4}},
         .voxels = {{15, 0}, {1, 1}, {15, 0}, {8, 1}, {8, 2}, {8, 3}}},
    };
    for (const SaveData& town : towns) {
        // Comparing with fixed text keeps existing codes readable. A round trip alone would still
        // pass if both directions changed together.
        EXPECT_EQ(Encode(town), town.saveString);
        EXPECT_EQ(Decode(town.saveString), town);
    }
}

TEST(TextCodeTest, FullColumnsOfEveryKindReadBackAtTheFurthestPositions) {
    SaveData town{.corners = {{-1'000'000, 1'000'000, 256}, {0, 0, 1}, {1'000'000, -1'000'000, 1}},
                  .voxels = {{15, 0}}};
    // The remainder runs through the types 0 to 14 and leaves out 15, the ground's. The two voxels
    // added after the loop stand alone in their columns, above a long gap and without ground.
    for (int h = 1; h <= 255; ++h) town.voxels.push_back({uint8_t(h % 15), uint8_t(h)});
    town.voxels.insert(town.voxels.end(), {{3, 254}, {4, 255}});
    town.saveString = Encode(town);
    EXPECT_EQ(Decode(town.saveString), town);
}

TEST(TextCodeTest, ABadCodeFailsAndSaysWhy) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // AAE has 18 bits, one fewer than the shortest header. In the too-high case 4 spare bits and
    // 42 letters of zeros make 256 empty levels above the ground, past the limit of 255. A width
    // of 22 subtracts 2097152 from the stored 0, which is beyond a million, and the last case
    // steps x by 2147483647 twice.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"A A A E", ""},
        {"AAA\xC5", ""},
        {"AAE", "no room for bounds or voxels"},
        {"AAAAAAAA", "no room for voxels"},
        {CodeOf({{0, 15}, {3, 4}, {1, 4}}), "no room for types"},
        {CodeOf({{0, 15}, {1, 4}, {0, 4}, {1, 1}, {2, 2}, {3, 2}}), "Invalid voxel value 1/1"},
        // The first letters of a longer code, whose remaining bits must not linger.
        {"FC5AFog6zPhVV", "Not enough bits"},
        {CodeOf({{0, 15}, {0, 4}, {1, 1}}) + std::string(42, 'A') + "-", "too high"},
        {CodeOf({{0, 15}, {1, 4}, {15, 4}, {1, 1}, {1, 2}, {3, 2}}), "no colour"},
        {CodeOf({{22, 5}, {0, 10}, {0, 22}, {0, 22}, {0, 4}, {3, 2}}), "too far out"},
        {CodeOf({{0, 5}, {31, 5}, {0, 9}, {7, 3}, {kMost, 31}, {7, 3}, {kMost, 31}, {3, 2}}),
         "overflows"},
    };
    // The whole code loads, so the failure of its first thirteen letters below is due to the
    // missing last one alone.
    ASSERT_TRUE(Decode("FC5AFog6zPhVVN"));
    for (const auto& [code, message] : cases) {
        CapturedLog log;
        EXPECT_FALSE(Decode(code)) << code;
        if (message.empty()) {
            EXPECT_THAT(log.errors, testing::IsEmpty());
        } else {
            EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(message)));
        }
    }
}

TEST(TextCodeTest, DecodingAppends) {
    SaveData town{.corners = {{9, 9, 1}}, .voxels = {{15, 0}}};
    ASSERT_TRUE(TextSaveSystem::LoadFromString("AAIgN", town.corners, town.voxels));
    EXPECT_EQ(town.corners, (std::vector<SaveData::C>{{9, 9, 1}, {0, 0, 2}}));
    EXPECT_EQ(town.voxels.size(), 3u);
}

// The spaced form is for display only, since the reader refuses A A A E.
TEST(TextCodeTest, SpacesTheLettersForDisplay) {
    EXPECT_EQ(TextSaveSystem::GetSpacedString("AAAE"), "A A A E");
    EXPECT_EQ(TextSaveSystem::GetSpacedString(""), "");
}

// The one row of the failure table on the writing side: a town without corners gives a code of
// the header alone, which the reader refuses.
TEST(TextCodeTest, ACodeWithoutCornersIsLoggedAndRefused) {
    std::string code;
    {
        CapturedLog log;
        code = Encode({});
        EXPECT_THAT(log.errors, testing::ElementsAre("No voxels where there should be voxels"));
    }
    CapturedLog log;
    EXPECT_FALSE(Decode(code));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("no room for voxels")));
}

// Every letter of the alphabet stands for its value, the w after the z: towns of one corner, coded
// here by the layout of the header and the column, use all 64 letters between them.
TEST(TextCodeTest, EveryLetterStandsForItsValue) {
    constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvxyzw0123456789_-";
    const auto bitsFor = [](int v) {
        return v == 0 ? 0 : std::bit_width(static_cast<unsigned>(v));
    };
    std::set<char> used;
    for (int x = -40; x <= 40; ++x) {
        for (const int y : {3 - x, 2 * x + 1, -37, 5, -142}) {
            // The width covers twice the largest distance, which makes the bias exceed that
            // distance and keeps the stored values positive. For x = -3 and y = 2 the width is 3,
            // as 6 takes three bits, the bias is 4 and the fields hold 1 and 6.
            const int w = bitsFor(2 * std::max(std::abs(x), std::abs(y))),
                      bias = w ? 1 << (w - 1) : 0;
            // W, DX, DY, first x, min y, no kinds, then the column: a ground block and the
            // terminator.
            const std::pair<int, int> fields[] = {{w, 5},        {0, 5}, {0, 5}, {x + bias, w},
                                                  {y + bias, w}, {0, 4}, {1, 1}, {1, 1}};
            // Packs the bits again without CodeOf, which takes its letters from TextSaveAlphabet
            // and would hide a change there.
            std::vector<int> values;
            int length = 0;
            for (const auto& [value, width] : fields) {
                for (int bit = 0; bit < width; ++bit, ++length) {
                    values.resize(length / 6 + 1);
                    values.back() |= (value >> bit & 1) << length % 6;
                }
            }
            std::string code;
            for (const int value : values) code += kLetters[value];
            used.insert(code.begin(), code.end());

            const SaveData town{.saveString = code, .corners = {{x, y, 1}}, .voxels = {{15, 0}}};
            EXPECT_EQ(Encode(town), code) << x << ", " << y;
            EXPECT_EQ(Decode(code), town) << x << ", " << y;
        }
    }
    EXPECT_EQ(used.size(), 64u);
}

}  // namespace
}  // namespace Vellmark
