// Colours are as the screen shows them: nothing converts to or from linear light.
#pragma once

#include "engine/math/vectors.h"

using Color = float4;
using Color32 = glm::u8vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

// From 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

// Clamps, and rounds halves to even.
inline Color32 ToColor32(Color color) {
    const auto byte = [](float value) { return RoundToInt(Clamp01(value) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Color32 color) {
    return Color(color) / 255.0f;
}
