#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Vellmark {

// The place of each letter in an alphabet.
class LetterValues {
public:
    constexpr explicit LetterValues(std::string_view alphabet) {
        values_.fill(-1);
        for (size_t i = 0; i < alphabet.size(); ++i) {
            values_[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
        }
    }

    // Negative for a foreign letter.
    constexpr int operator[](char letter) const { return values_[static_cast<uint8_t>(letter)]; }

private:
    std::array<int8_t, 256> values_{};
};

}  // namespace Vellmark
