#pragma once

#include <string>
#include <unordered_map>

namespace Qz::Utils::NumberStrings {

// The decimal text, made once and kept for the whole run.
inline const std::string& Get(int number) {
    static std::unordered_map<int, std::string> dict;
    std::string& text = dict[number];
    if (text.empty()) text = std::to_string(number);
    return text;
}

}  // namespace Qz::Utils::NumberStrings
