// The XML form of a record: an element for each field, named after it.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace Vellmark::XmlRecord {

constexpr std::string_view kWhitespace = " \t\r\n";

// The document's root element; null when the text is malformed or its root has another name.
pugi::xml_node Parse(pugi::xml_document& document, std::string_view xml, std::string_view rootName);

// Each of these is false when the element's content does not convert.
bool ReadContent(pugi::xml_node element, std::string& text);
bool ReadContent(pugi::xml_node element, std::optional<std::string>& text);
bool ReadContent(pugi::xml_node element, std::vector<uint8_t>& bytes);

template <std::integral Number>
bool ReadContent(pugi::xml_node element, Number& number) {
    std::string text;
    if (!ReadContent(element, text)) return false;
    text.erase(text.find_last_not_of(kWhitespace) + 1);
    text.erase(0, text.find_first_not_of(kWhitespace));
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end;
}

// A field whose element is missing keeps its value.
template <class Value>
[[nodiscard]] bool Read(pugi::xml_node record, const char* field, Value& value) {
    const pugi::xml_node element = record.child(field);
    return !element || ReadContent(element, value);
}

void Write(pugi::xml_node record, const char* field, const std::string& text);
// In Base64; no element when there are no bytes.
void Write(pugi::xml_node record, const char* field, const std::vector<uint8_t>& bytes);

void Write(pugi::xml_node record, const char* field, std::integral auto number) {
    Write(record, field, std::to_string(number));
}

// Adds the declaration and the root element, and returns the latter.
pugi::xml_node Begin(pugi::xml_document& document, const char* rootName);
std::string ToText(const pugi::xml_document& document);

}  // namespace Vellmark::XmlRecord
