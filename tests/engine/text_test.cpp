/*
 * Checks text from its bytes to the screen: decoding, tags, line breaks, shrinking, fonts, the
 * glyph texture and translated labels. The layout tests call Typeset directly and look at the
 * placed letters, mostly through LinesOf, which puts them back together as lines. The other tests
 * build labels on a test canvas, and the glyph test compares drawn pixels, for which it needs
 * offscreen output.
 */
#include <gmock/gmock.h>

#include "engine/gfx/texture.h"
#include "engine/storage/files.h"
#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"
#include "layout/screen/kit.h"
#include "support/test_canvas.h"

namespace {

using namespace Kit;
using testing::ElementsAre;

std::vector<std::string> LinesOf(const Typesetting& text) {
    std::vector<std::string> lines;
    // Infinity makes the first letter start a line, so back() is not called on an empty list.
    // After that, a lower baseline starts a new one.
    float baseline = INFINITY;
    for (const Typesetting::Letter& letter : text.letters) {
        if (letter.position.y < baseline) lines.emplace_back();
        baseline = letter.position.y;
        lines.back() += EncodeUtf8({&letter.code, 1});
    }
    return lines;
}

class TextTest : public testing::Test, public TestCanvas {};

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
    const std::string text = "aé镇\U0001F3E0";
    EXPECT_EQ(DecodeUtf8(text), U"aé镇\U0001F3E0");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // In turn: a lone continuation byte, a letter cut short, an overlong form, a surrogate and a
    // value above U+10FFFF. Each becomes one replacement mark as a whole, and the "x" after it
    // must not be swallowed.
    for (const char* bad : {"\x80", "\xE9\x95", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_EQ(DecodeUtf8(std::string(bad) + "x"), U"\uFFFDx");
    }
}

TEST_F(TextTest, TagsColourAndSizeTheirLettersAndAnythingElseIsShown) {
    const Rect box{0, 0, 1000, 100};
    // Tags nest, so "b" is both red and of size 30. After they close, "c" has no colour of its own
    // and is back at the usual size of 20.
    const Typesetting text = Typeset("<color=#FF0000>a<size=30>b</size></color>c", {}, box);
    ASSERT_THAT(LinesOf(text), ElementsAre("abc"));
    EXPECT_EQ(text.letters[1].color, float3(1, 0, 0));
    EXPECT_EQ(text.letters[1].size, 30);
    EXPECT_EQ(text.letters[2].color, std::nullopt);
    EXPECT_EQ(text.letters[2].size, 20);
    // Unknown tags, closing tags without an opening and values that are malformed or out of range
    // are shown letter by letter.
    for (const char* plain :
         {"1 < 2", "<b>", "</size>", "<size=x>", "<size=99999>", "<color=#1>"}) {
        EXPECT_THAT(LinesOf(Typeset(plain, {}, box)), ElementsAre(plain));
    }
}

TEST_F(TextTest, LinesBreakBetweenWordsAndBetweenChineseLetters) {
    const auto lines = [](const char* text) {
        // Four Chinese letters fit into a width of 90. The first line still takes three, because
        // the comma would otherwise begin the second, so the letter before it goes down too.
        // Spaces and line ends stay on the line they close.
        return LinesOf(Typeset(text, {.wraps = true}, {0, 0, 90, 200}));
    };
    EXPECT_THAT(lines("A small harbour\ntown"), ElementsAre("A small ", "harbour\n", "town"));
    EXPECT_THAT(lines("海边小镇，很安静"), ElementsAre("海边小", "镇，很安", "静"));
}

TEST_F(TextTest, TextShrinksIntoItsBoxAndAtLastEndsInAnEllipsis) {
    const Rect box{-50, -15, 100, 30};
    std::string endless;
    for (int i = 0; i < 500; ++i) endless += "A ";
    // The single word offers no place to break and must shrink until it fits. The thousand
    // characters do not fit even at the smallest size, so they alone end in an ellipsis.
    for (const std::string& words : {std::string("Unbreakableharbourmaster"), endless}) {
        const Typesetting text = Typeset(words, {.wraps = true}, box);
        EXPECT_LT(text.shrink, 1);
        for (const Typesetting::Letter& letter : text.letters) {
            // A space may hang over the edge at a line's end, since nothing of it is seen.
            if (letter.code == ' ') continue;
            EXPECT_TRUE(box.Contains(letter.position + float2(0.1f, 0)));
            EXPECT_LE(letter.position.x + letter.advance, box.max().x + 0.1f);
        }
        EXPECT_EQ(text.letters.back().code == U'…', words == endless);
    }
}

TEST_F(TextTest, AMissingFontOrIconIsAnErrorAndNoSubstitute) {
    EXPECT_THROW(Typeface("No Such Family", "Regular"), AssetError);
    // Here the style is asked for and not found, and the error must come instead of some other
    // style.
    EXPECT_THROW(Typeface("Quicksand", "Italic"), AssetError);
    EXPECT_THROW(Fonts::Get().Icon(U'镇'), AssetError);
}

TEST(GlyphTextureTest, TextLooksTheSameAfterTheTextureHasOverflowed) {
    TestCanvas test(TestEngine::Output::Offscreen);
    Label(test.screen, "Zellbury 小镇", 30, kWhite).AlongBottom(50);
    const auto bottomRows = [&] {
        const Picture picture = test.Draw();
        // The first 50 rows of a picture 1280 wide hold the label at the bottom, and leave out the
        // large one added later.
        return std::vector(picture.pixels().begin(), picture.pixels().begin() + 1280 * 50);
    };
    const std::vector<Color32> before = bottomRows();
    // Makes sure the label was really drawn; two blank strips would compare equal as well.
    ASSERT_GT(std::ranges::count(before, Color32(255)), 200);

    // 150 different letters at size 150 need far more room than the label did, which forces the
    // texture to grow and the old glyphs to be placed anew.
    std::u32string many;
    for (char32_t letter = U'一'; many.size() < 150; ++letter) many += letter;
    Label(test.screen, EncodeUtf8(many).c_str(), 150).Size(30000, 200);
    // Read before the next drawing, so that the last check proves the texture did grow.
    const int side = Fonts::Get().glyphTexture()->width();
    EXPECT_TRUE(bottomRows() == before);
    EXPECT_GT(Fonts::Get().glyphTexture()->width(), side);
}

TEST_F(TextTest, BoundTextFollowsTheLanguageWhichIsStored) {
    const std::vector<Localization::Source> sources{{"en", "text/english.txt"},
                                                    {"zh", "text/chinese.txt"}};
    auto& localization = Scene::Instance()->AddAsset<Localization>(sources, "en");
    const Box label = Label(screen, Term("Menu/Clipboard/DoesNotWork"));
    // The parameter is itself a term, and its translation goes into the sentence.
    label.Get<LocalizedText>().SetParam("STRING", "Menu/Undo");
    EXPECT_EQ(label.Get<Text>().text(), "Undo is not a town code.");

    // The language changes while the label is hidden, so it has to catch up when shown. The
    // unknown language must leave "zh" in place.
    label.Hidden();
    localization.SetCurrentLanguage("zh");
    localization.SetCurrentLanguage("unknown");
    label.node().SetActive(true);
    EXPECT_EQ(label.Get<Text>().text(), "撤销 不是有效的小镇代码。");

    Restart();
    // A new Localization takes the stored language over the default it is given.
    EXPECT_EQ(Localization(sources, "en").currentLanguage(), "zh");
}

}  // namespace
