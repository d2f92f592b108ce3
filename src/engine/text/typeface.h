#pragma once

#include <memory>
#include <string>

#include "engine/text/grey_picture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// One installed font.
class Typeface {
public:
    struct Bitmap {
        GreyPicture coverage;
        int2 corner;  // its lower left, from the origin on the baseline
    };

    // Exactly that family and style, never a substitute. `boldening` thickens every stroke by that
    // fraction of the size. Throws AssetError.
    Typeface(const std::string& family, const std::string& style, float boldening = 0);

    bool Has(char32_t letter) const;
    // As a fraction of the size.
    float Advance(char32_t letter) const;
    // `shift` moves it to the right by a part of a pixel. Hinting fits its heights to the pixels.
    Bitmap Draw(char32_t letter, int pixelSize, float shift, bool hinted) const;

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    float boldening_;
};
