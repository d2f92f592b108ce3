#pragma once

#include <string>

#include "engine/text/typesetting.h"
#include "engine/widgets/graphic.h"

// Shows UTF-8 text, which may hold <color=yellow>, <color=#RRGGBB> and <size=30> tags. Text that
// does not fit its rectangle is set smaller until it does.
class Text final : public Graphic {
public:
    // Throws AssetError when a font is not installed.
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    void SetFontSize(float size) { Reshape(style_.size, size); }
    void SetSmallestSize(float size) { Reshape(style_.smallestSize, size); }
    // From (0, 0) for the lower left to (1, 1); centred to begin with.
    void SetAlignment(float2 alignment) { Reshape(style_.alignment, alignment); }
    // Off to begin with: only "\n" starts a line.
    void SetWraps(bool wraps) { Reshape(style_.wraps, wraps); }
    void SetReadsTags(bool reads) { Reshape(style_.readsTags, reads); }

    // The text as it is set in the present rectangle.
    Typesetting Typeset() const;

    TexturePtr texture() const override;
    bool snapsToPixels() const override { return true; }

private:
    void OnPopulateMesh(VertexStream& stream) override;

    std::string text_;
    TextStyle style_;
};
