#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

struct TextStyle {
    float size = 20;
    // Lines that do not fit even at this size are left out, and an ellipsis says so.
    float smallestSize = 7;
    float2 alignment{0.5f};
    bool wraps = false;
    bool readsTags = true;
};

// Text broken into lines and placed in a box.
struct Typesetting {
    struct Letter {
        char32_t code;
        float size;
        std::optional<float3> color;  // given by a tag
        float advance;
        float2 position;  // its left end, on the baseline
    };

    std::vector<Letter> letters;
    float2 size;
    float shrink = 1;  // below 1 when it was set smaller to fit
};

Typesetting Typeset(std::string_view text, const TextStyle& style, const Rect& box);
