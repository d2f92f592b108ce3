/*
 * Sets a string into a box. ReadLetters decodes it and turns tags into a size and colour on each
 * letter, BreakLines groups the letters into index ranges, and SizeOf measures those. Typeset
 * repeats the breaking with a smaller shrink until the lines fit or the smallest size is near,
 * where CutOffWithEllipsis drops the lines that are too many. Sizes and advances stay unshrunk
 * until PlaceLetters, which must run once, scales them and gives each letter its position.
 */
#include "engine/text/typesetting.h"

#include <charconv>
#include <span>

#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace {

using Letter = Typesetting::Letter;

// As fractions of the font size.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineDrop = 0.35f;  // below the middle of the line

constexpr float kShrinkStep = 0.95f;
constexpr float kTolerance = 0.01f;

constexpr Color kYellow = Rgb(0xFFE566);

// The number must fill the whole text and fit its type: for uint8_t, "30" passes, while "30px",
// "300" and an empty text give nothing.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<float3> ParseColor(std::string_view name) {
    if (name == "yellow") return kYellow;
    if (name.size() != 7 || name[0] != '#') return std::nullopt;
    const std::optional<uint32_t> hex = ParseNumber<uint32_t>(name.substr(1), 16);
    return hex ? std::optional(float3(Rgb(*hex))) : std::nullopt;
}

// The sizes and colours that tags have opened, over the text's own.
struct OpenTags {
    // The bottom entry of each stack is the text's own value. Close never removes it, so back() is
    // valid and a stray closing tag is refused.
    std::vector<float> sizes;
    std::vector<std::optional<float3>> colors{std::nullopt};

    // False for what is no tag, and so is shown as it stands.
    bool Apply(std::string_view tag) {
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (tag.starts_with("size=")) return Open(sizes, ParseNumber<uint8_t>(tag.substr(5)));
        return tag.starts_with("color=") && Open(colors, ParseColor(tag.substr(6)));
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }
};

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    Fonts& fonts = Fonts::Get();
    const std::u32string codes = DecodeUtf8(text);
    OpenTags tags{{style.size}};
    std::vector<Letter> letters;
    for (size_t i = 0; i < codes.size(); ++i) {
        // A refused '<' becomes a letter and reading goes on right behind it, so in "1 < 2
        // <size=30>" the real tag is still found.
        const size_t end = style.readsTags && codes[i] == '<' ? codes.find('>', i) : codes.npos;
        if (end != codes.npos && tags.Apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
            i = end;
            continue;
        }
        const float size = tags.sizes.back();
        const float advance = codes[i] == '\n' ? 0 : fonts.Advance(codes[i]) * size;
        letters.push_back({codes[i], size, tags.colors.back(), advance});
    }
    return letters;
}

// Chinese breaks between any two letters, but punctuation keeps to its word.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」”…,.!?:;)";
    constexpr std::u32string_view kNeverLast = U"（《「“(";
    constexpr char32_t kFirstChinese = 0x2E80;
    // The space is in this list too, so it stays at the end of its line and the break comes after
    // it.
    if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= kFirstChinese || after >= kFirstChinese;
}

struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float size = 0;  // of its largest letter
};

// A word that is too long for a line of its own sticks out.
Line NextLine(std::span<const Letter> letters, size_t begin, float maxWidth) {
    // With letters 10 wide and maxWidth 35, "ab cd" saves a break before 'c' (end 3, width 20).
    // Then 'c' takes the pen to 40, and the saved line is returned.
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        // No break is saved at the very start, so a line takes at least one letter and BreakLines
        // comes to an end.
        if (line.end > begin && MayBreakBetween(letters[line.end - 1].code, letter.code)) {
            atLastBreak = line;
        }
        pen += letter.advance;
        if (letter.code != ' ' && pen > maxWidth && atLastBreak) return *atLastBreak;
        ++line.end;
        line.size = std::max(line.size, letter.size);
        // The "\n" belongs to the line it ends, and its size gives an empty line its height.
        if (letter.code == '\n') break;
        if (letter.code != ' ') line.width = pen;
    }
    return line;
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < letters.size(); begin = lines.back().end) {
        lines.push_back(NextLine(letters, begin, maxWidth));
    }
    return lines;
}

float2 SizeOf(std::span<const Line> lines) {
    float2 size;
    for (const Line& line : lines) {
        size = {std::max(size.x, line.width), size.y + line.size * kLineHeight};
    }
    return size;
}

void CutOffWithEllipsis(std::vector<Letter>& letters, std::vector<Line>& lines, float height) {
    size_t kept = 1;
    while (kept < lines.size() && SizeOf(std::span(lines).first(kept + 1)).y <= height) ++kept;
    if (kept >= lines.size()) return;
    lines.resize(kept);
    Line& last = lines.back();
    // A line over letters 10 to 19 keeps 10 to 17, and 17 becomes the ellipsis. At least one
    // letter remains, however short the line.
    last.end = std::max(last.begin + 3, last.end) - 2;
    letters.resize(last.end);
    letters.back().code = U'…';
}

void PlaceLetters(Typesetting& text, std::span<const Line> lines, float2 alignment,
                  const Rect& box) {
    // y grows upwards: in a box 100 high, text of height 40 with alignment 0.5 has its top at 70.
    float top = box.y + text.size.y + (box.height - text.size.y) * alignment.y;
    for (const Line& line : lines) {
        const float size = line.size * text.shrink;
        // The baseline lies 0.65 + 0.35 sizes below the top of the line, which is 20 for size 20.
        float2 pen(box.x + (box.width - line.width * text.shrink) * alignment.x,
                   top - size * (kLineHeight / 2 + kBaselineDrop));
        for (Letter& letter : std::span(text.letters).subspan(line.begin, line.end - line.begin)) {
            letter.size *= text.shrink;
            letter.advance *= text.shrink;
            letter.position = pen;
            pen.x += letter.advance;
        }
        top -= size * kLineHeight;
    }
}

}  // namespace

Typesetting Typeset(std::string_view text, const TextStyle& style, const Rect& box) {
    Typesetting result{ReadLetters(text, style)};
    std::vector<Line> lines;
    for (;; result.shrink *= kShrinkStep) {
        // The room grows instead of the letters shrinking: at shrink 0.5, a box 100 wide has room
        // for about 200 of unshrunk width. Lines are broken anew each time, because more letters
        // may then fit on one.
        const float2 room = (box.size() + kTolerance) / result.shrink;
        lines = BreakLines(result.letters, style.wraps ? room.x : INFINITY);
        if (glm::all(glm::lessThanEqual(SizeOf(lines), room))) break;
        if (style.size * result.shrink * kShrinkStep <= style.smallestSize) {
            CutOffWithEllipsis(result.letters, lines, room.y);
            break;
        }
    }
    result.size = SizeOf(lines) * result.shrink;
    PlaceLetters(result, lines, style.alignment, box);
    return result;
}
