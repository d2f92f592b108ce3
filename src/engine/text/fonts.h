#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/base/sole_instance.h"
#include "engine/text/atlas.h"
#include "engine/widgets/sprite.h"

class Typeface;

// The system's fonts that the interface is set in: one for Latin letters, one for all others, and
// one of icons.
class Fonts : public SoleInstance<Fonts> {
public:
    // A letter's picture, in pixels from its origin on the baseline.
    struct Glyph {
        Rect area;
        Rect uv;
    };

    // A letter is drawn at this many offsets within a pixel, which keeps small text evenly spaced.
    static constexpr int kPhases = 3;

    // Made on first use and kept with the scene. Throws AssetError when a font is not installed.
    static Fonts& Get();
    Fonts();
    ~Fonts();

    bool HasLetter(char32_t letter) const;
    // As a fraction of the font size.
    float Advance(char32_t letter);
    // When the texture is full it starts afresh, and every graphic is told to ask again.
    Glyph GetGlyph(char32_t letter, int pixelSize, int phase);
    TexturePtr glyphTexture() const { return glyphAtlas_.texture(); }

    // A distance field, sharp at any size. Throws AssetError when the icon font has no such code.
    SpritePtr Icon(char32_t code);

private:
    Typeface& FaceOf(char32_t letter) const;
    void RestartGlyphAtlas();

    std::unique_ptr<Typeface> latin_, chinese_, icons_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::map<char32_t, SpritePtr> iconSprites_;
    Atlas glyphAtlas_, iconAtlas_;
    MaterialPtr iconMaterial_;
    int lastRestartFrame_ = -1;
};
