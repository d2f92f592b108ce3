/*
 * Turns a string and its style into textured quads: each mesh build typesets afresh, asks Fonts
 * for the picture of each visible letter and adds one quad for it.
 */
#include "engine/text/text.h"

#include <cmath>

#include "engine/text/fonts.h"

Text::Text() {
    Fonts::Get();
}

void Text::SetText(std::string_view text) {
    Reshape(text_, std::string(text));
}

Typesetting Text::Typeset() const {
    return ::Typeset(text_, style_, rectTransform().rect());
}

TexturePtr Text::texture() const {
    return Fonts::Get().glyphTexture();
}

// Letters are drawn for the screen's own pixels, and stand on whole ones.
void Text::OnPopulateMesh(VertexStream& stream) {
    Fonts& fonts = Fonts::Get();
    const float scale = pixelsPerUnit();
    for (const Typesetting::Letter& letter : Typeset().letters) {
        if (letter.code <= ' ') continue;
        // Half a phase is added so that cutting down picks the nearest one. If there were four
        // phases, 10.3 would become 10.425, which gives pixel 10 and phase 1, a quarter of a
        // pixel.
        const float x = letter.position.x * scale + 0.5f / Fonts::kPhases;
        const float2 origin(std::floor(x), std::round(letter.position.y * scale));
        const int phase = static_cast<int>((x - origin.x) * Fonts::kPhases) % Fonts::kPhases;
        const int pixelSize = std::max(RoundToInt(letter.size * scale), 1);
        const auto [area, uv] = fonts.GetGlyph(letter.code, pixelSize, phase);
        stream.AddQuad(
            Rect::FromMinMax((origin + area.min()) / scale, (origin + area.max()) / scale), uv,
            {letter.color.value_or(color()), color().a});
    }
}
