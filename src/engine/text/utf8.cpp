/*
 * Converts between UTF-8 and code points; malformed input turns into U+FFFD instead of failing,
 * and decoding goes on behind it.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The least code that takes each number of bytes.
constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsLetter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For the bytes C3 A9, the mask 0x1F leaves 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in place, since it may begin the next letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses forms longer than needed, such as C0 80 for 0, and surrogates.
    return code >= kLeastOfLength[length] && IsLetter(code) ? code : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += TakeLetter(text);
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t code : letters) {
        int length = 4;
        while (code < kLeastOfLength[length]) --length;
        // The low byte holds the length marks: 0xFF00 >> 2 ends in 0xC0. The cast drops the higher
        // bits.
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) {
            text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return text;
}
