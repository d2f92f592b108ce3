/*
 * Finds an installed font file through Fontconfig and draws its letters as grey pictures through
 * FreeType. The file is looked up once per family and style, while each Typeface opens a library
 * and a face of its own. Advance measures in font units and so does not depend on the pixel size
 * that Draw last set on the face. Draw loads an outline, thickens and shifts it, renders it and
 * copies the result out.
 */
#include "engine/text/typeface.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/storage/files.h"

namespace {

// FreeType keeps the coordinates of a scaled outline in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct FontFile {
    std::string path;
    int index = 0;
};

const FcChar8* Utf8(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Lists rather than matches, because a match would silently be some other font.
std::optional<FontFile> LookUp(const std::string& family, const std::string& style) {
    const std::shared_ptr<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const std::shared_ptr<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, Utf8(family));
    FcPatternAddString(wanted.get(), FC_STYLE, Utf8(style));
    const std::shared_ptr<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                              FcObjectSetDestroy);
    const std::shared_ptr<FcFontSet> fonts(FcFontList(config.get(), wanted.get(), fields.get()),
                                           FcFontSetDestroy);
    std::optional<FontFile> best;
    // The first file found is kept unless a later one ends in .ttf, which replaces it.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
        FontFile file{reinterpret_cast<const char*>(path)};
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &file.index);
        // The compressed web forms of a font are slow to open.
        if (!best || file.path.ends_with(".ttf")) best = file;
    }
    return best;
}

// Failed searches are remembered too, so a font installed after one stays unfound until the
// program restarts. Map entries do not move, which keeps the returned references valid.
const std::optional<FontFile>& FindFont(const std::string& family, const std::string& style) {
    static std::map<std::string, std::optional<FontFile>> known;
    const auto [entry, isNew] = known.try_emplace(family + '/' + style);
    if (isNew) entry->second = LookUp(family, style);
    return entry->second;
}

}  // namespace

Typeface::Typeface(const std::string& family, const std::string& style, float boldening)
    : boldening_(boldening) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw AssetError("Fonts cannot be drawn.");
    // library_ is declared before face_ and so is destroyed after it, as a face must be closed
    // before its library.
    library_.reset(library, FT_Done_FreeType);

    const std::optional<FontFile>& file = FindFont(family, style);
    FT_Face face = nullptr;
    if (!file || FT_New_Face(library, file->path.c_str(), file->index, &face) != 0) {
        throw AssetError(fmt::format("The font \"{} {}\" is not installed.", family, style));
    }
    face_.reset(face, FT_Done_Face);
}

bool Typeface::Has(char32_t letter) const {
    return FT_Get_Char_Index(face_.get(), letter) != 0;
}

float Typeface::Advance(char32_t letter) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), letter), FT_LOAD_NO_SCALE, &units);
    // A letter of 1024 units in a font of 2048 per em gives 0.5, to which the boldening is added.
    return static_cast<float>(units) / face_->units_per_EM + boldening_;
}

Typeface::Bitmap Typeface::Draw(char32_t letter, int pixelSize, float shift, bool hinted) const {
    // Embedded bitmaps are refused because the steps below need an outline.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    Bitmap bitmap{GreyPicture({0, 0})};
    if (FT_Set_Pixel_Sizes(face_.get(), 0, pixelSize) != 0) return bitmap;
    if (FT_Load_Char(face_.get(), letter, flags) != 0) return bitmap;

    FT_GlyphSlot slot = face_->glyph;
    // A boldening of 0.02 at 50 pixels gives 64, one whole pixel.
    const int strength = RoundToInt(boldening_ * static_cast<float>(pixelSize) * kSubpixels);
    if (strength > 0) FT_Outline_Embolden(&slot->outline, strength);
    FT_Outline_Translate(&slot->outline, RoundToInt(shift * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return bitmap;

    const int2 size(slot->bitmap.width, slot->bitmap.rows);
    // bitmap_top counts up from the baseline to the top edge: with 10 and 13 rows, the lower edge
    // is at -3.
    bitmap = {GreyPicture(size), {slot->bitmap_left, slot->bitmap_top - size.y}};
    for (int y = 0; y < size.y; ++y) {
        // FreeType's buffer starts with the top row and the picture with the bottom one, so the
        // rows are turned over. The pitch may exceed the width.
        const uint8_t* row = slot->bitmap.buffer + (size.y - 1 - y) * slot->bitmap.pitch;
        std::copy_n(row, size.x, bitmap.coverage.values.begin() + y * size.x);
    }
    return bitmap;
}
