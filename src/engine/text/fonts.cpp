/*
 * Hands out letters and icons as places in two textures, drawing each on first request and
 * remembering where it went. Letters are kept by size and phase in an atlas that is emptied when
 * full, after which all graphics are marked dirty so that they fetch their glyphs again. Icons
 * have an atlas of their own that is not emptied, so their sprites stay valid.
 */
#include "engine/text/fonts.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/text/typeface.h"
#include "engine/widgets/graphic.h"

namespace {

constexpr int kFirstAtlasSide = 1024, kLargestAtlasSide = 4096;
// Brings the Chinese font, which has no bold, near the weight of the Latin one.
constexpr float kChineseBoldening = 0.025f;

// In texels.
constexpr int kIconSize = 64, kIconMargin = 8;
// Icon scales its distance field by this style's texelsPerUnit and the material is made from the
// same style, so the two agree.
constexpr DistanceFieldStyle kIconStyle{.texelsPerUnit = 32,
                                        .outlineWidth = 0.09f,
                                        .shadowDrop = 0.06f,
                                        .shadowBlur = 0.08f,
                                        .shadowOpacity = 0.14f};

// The icon at twice its size, in the middle of its margins.
GreyPicture DrawIcon(const Typeface& font, char32_t code) {
    const Typeface::Bitmap bitmap = font.Draw(code, 2 * kIconSize, 0, false);
    // The cell is 2 * (64 + 2 * 8) = 160 pixels square, and the distance field made from it is 80.
    GreyPicture cell(int2(2 * (kIconSize + 2 * kIconMargin)));
    const int2 corner = bitmap.corner + 2 * kIconMargin;
    // An icon may reach beyond the cell or start at a negative corner; clipping keeps both
    // pictures' indices in range.
    const int2 from = glm::max(corner, 0), to = glm::min(corner + bitmap.coverage.size, cell.size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            cell.at(x, y) = bitmap.coverage.at(x - corner.x, y - corner.y);
        }
    }
    return cell;
}

}  // namespace

Fonts& Fonts::Get() {
    return Instance() ? *Instance() : Scene::Instance()->AddAsset<Fonts>();
}

// Members are made in the order the header declares them, so iconAtlas_ has to stay ahead of
// iconMaterial_, which uses its texture.
Fonts::Fonts()
    : latin_(std::make_unique<Typeface>("Quicksand", "Bold")),
      chinese_(std::make_unique<Typeface>("WenQuanYi Micro Hei", "Regular", kChineseBoldening)),
      icons_(std::make_unique<Typeface>("Material Icons", "Regular")),
      glyphAtlas_(kFirstAtlasSide),
      iconAtlas_(kFirstAtlasSide),
      iconMaterial_(kIconStyle.MakeMaterial(*iconAtlas_.texture())) {}

// Defined here because unique_ptr needs the complete Typeface to delete it.
Fonts::~Fonts() = default;

Typeface& Fonts::FaceOf(char32_t letter) const {
    // The Chinese font is the answer even when it lacks the letter too, which is why HasLetter
    // asks the chosen font again.
    return latin_->Has(letter) ? *latin_ : *chinese_;
}

bool Fonts::HasLetter(char32_t letter) const {
    return FaceOf(letter).Has(letter);
}

float Fonts::Advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) entry->second = FaceOf(letter).Advance(letter);
    return entry->second;
}

Fonts::Glyph Fonts::GetGlyph(char32_t letter, int pixelSize, int phase) {
    // Size 20 at phase 2 gives 20 * 3 + 2 = 62 in the low half. The phase must stay below kPhases:
    // a phase of 3 would give 63, the key of size 21 at phase 0.
    const uint64_t key = uint64_t{letter} << 32 | (pixelSize * kPhases + phase);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const float shift = static_cast<float>(phase) / kPhases;
    const Typeface::Bitmap bitmap = FaceOf(letter).Draw(letter, pixelSize, shift, true);
    const std::optional<Rect> place = glyphAtlas_.Add(bitmap.coverage);
    // The caller gets an empty glyph this time. The restart has marked every graphic dirty, so the
    // letter is asked for again.
    if (!place) {
        RestartGlyphAtlas();
        return {};
    }
    // A clear texel all round lets the edges be filtered when the text is scaled or turned.
    const auto side = static_cast<float>(glyphAtlas_.side());
    // Area and uv grow by the same one texel, which keeps the scale. That stays inside the atlas's
    // gutter of 2.
    return glyphs_[key] = {
               Rect::FromMinMax(bitmap.corner - 1, bitmap.corner + bitmap.coverage.size + 1),
               Rect::FromMinMax((place->min() - 1.0f) / side, (place->max() + 1.0f) / side)};
}

// Mostly it is full of sizes that are no longer shown. It grows only when one frame overfills it.
void Fonts::RestartGlyphAtlas() {
    // The first restart in a frame keeps the size; another in the same frame doubles it, from 1024
    // to 2048 and then 4096, where it stays.
    const bool again = std::exchange(lastRestartFrame_, Time::frameCount()) == Time::frameCount();
    glyphAtlas_.Restart(std::min(glyphAtlas_.side() * (again ? 2 : 1), kLargestAtlasSide));
    // The old places now point into an emptied texture, so they must go together with it.
    glyphs_.clear();
    Graphic::SetAllVerticesDirty();
}

SpritePtr Fonts::Icon(char32_t code) {
    // If drawing throws, the empty entry stays behind, and the next request tries again.
    SpritePtr& sprite = iconSprites_[code];
    if (sprite) return sprite;

    const GreyPicture field =
        HalfSizeDistanceField(DrawIcon(*icons_, code), kIconStyle.texelsPerUnit);
    const std::optional<Rect> place = icons_->Has(code) ? iconAtlas_.Add(field) : std::nullopt;
    if (!place) throw AssetError(fmt::format("The icon {:X} cannot be drawn.", uint32_t{code}));
    return sprite = std::make_shared<Sprite>(
               Sprite{iconAtlas_.texture(), *place, float4(kIconMargin), iconMaterial_});
}
