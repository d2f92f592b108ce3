/*
 * Converts records to XML and back, with byte fields as Base64. For reading, Parse gives the root,
 * and Read finds a field's element and passes it to the ReadContent for the value's type, which
 * refuses content that does not fit. For writing, Begin adds the root, Write appends the fields
 * and ToText prints the result. The nodes handed out belong to the caller's document, which must
 * outlive them.
 */
#include "world/xml_record.h"

#include <algorithm>
#include <sstream>

#include "world/letter_values.h"

namespace Vellmark::XmlRecord {
namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr LetterValues kBase64Values(kBase64);

// As a fragment, since the parser would otherwise pass over text outside the root in silence.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single | pugi::parse_fragment;

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : bytes) {
        // Only the lowest bitCount bits are still to be written; older ones are masked off or
        // shifted out. For the bytes 77 and 97, the first gives 19 (T) and leaves 2 bits, the
        // second gives 22 (W) and leaves 4.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kBase64[bits >> (bitCount - 6) & 63];
    }
    // The 2 or 4 bits left over are filled up with zeros: in that example 0001 becomes 000100, an
    // E, and the text is TWE=.
    if (bitCount > 0) text += kBase64[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

bool DecodeBase64(std::string_view text, std::vector<uint8_t>& bytes) {
    if (text.size() % 4 != 0) return false;
    // At most two are taken off. A further one, or one in the middle, is then refused as a foreign
    // letter.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    bytes.clear();
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const int value = kBase64Values[letter];
        // The bytes decoded so far stay in the list, so a caller must not use it after a failure.
        if (value < 0) return false;
        bits = bits << 6 | value;
        for (bitCount += 6; bitCount >= 8; bitCount -= 8)
            bytes.push_back(bits >> (bitCount - 8) & 255);
    }
    return true;
}

}  // namespace

// The parser works without recursion, and so do the readers: no depth overflows the stack.
pugi::xml_node Parse(pugi::xml_document& document, std::string_view xml,
                     std::string_view rootName) {
    // It would take a zero byte for the end of the text.
    if (xml.find('\0') != std::string_view::npos) return {};
    if (!document.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8))
        return {};
    const pugi::xml_node root = document.first_child();
    // Comments and the declaration are not kept under these options, so the root must be the only
    // top-level node. Text before it has no name and fails the first test; anything kept after it
    // fails the second.
    return root.name() == rootName && !root.next_sibling() ? root : pugi::xml_node();
}

bool ReadContent(pugi::xml_node element, std::string& text) {
    text.clear();
    // Text and CDATA sections arrive as separate pieces and are joined in order.
    for (const pugi::xml_node piece : element) {
        if (piece.type() == pugi::node_element) return false;
        text += piece.value();
    }
    return true;
}

bool ReadContent(pugi::xml_node element, std::optional<std::string>& text) {
    // A present but empty element gives an empty string, while for a missing one Read leaves the
    // optional as it was.
    return ReadContent(element, text.emplace());
}

bool ReadContent(pugi::xml_node element, std::vector<uint8_t>& bytes) {
    std::string text;
    if (!ReadContent(element, text)) return false;
    // Base64 may be broken into lines, and the decoder takes no whitespace.
    std::erase_if(text, [](char letter) { return std::ranges::count(kWhitespace, letter) > 0; });
    return DecodeBase64(text, bytes);
}

void Write(pugi::xml_node record, const char* field, const std::string& text) {
    pugi::xml_node element = record.append_child(field);
    // The element is there even for an empty text, so that reading it back clears the field
    // instead of keeping its earlier value.
    if (!text.empty()) element.text() = text.c_str();
}

void Write(pugi::xml_node record, const char* field, const std::vector<uint8_t>& bytes) {
    if (!bytes.empty()) Write(record, field, EncodeBase64(bytes));
}

pugi::xml_node Begin(pugi::xml_document& document, const char* rootName) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return document.append_child(rootName);
}

std::string ToText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

}  // namespace Vellmark::XmlRecord
