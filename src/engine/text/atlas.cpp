/*
 * Packs grey pictures into one square texture, left to right on a shelf, with a new shelf above
 * when the row is full. Add and Restart change the picture in memory and mark the sheet; onDevice
 * applies the changes when the texture is next needed. The Sheet is shared with whoever holds
 * texture(), so it is edited and not replaced.
 */
#include "engine/text/atlas.h"

#include <utility>

#include "engine/gfx/texture.h"

namespace {

// Keeps a picture from bleeding into its neighbours when it is filtered.
constexpr int kGutter = 2;

}  // namespace

// Goes to the device when it is drawn, once for all that a frame has added.
class Atlas::Sheet final : public Texture {
public:
    explicit Sheet(int side) : Texture(Picture(side, side)) {}

    Picture& Edit() {
        changed_ = true;
        return picture();
    }

    DeviceResource& onDevice() override {
        if (std::exchange(changed_, false)) Apply();
        return Texture::onDevice();
    }

private:
    bool changed_ = false;
};

Atlas::Atlas(int side) : sheet_(std::make_shared<Sheet>(side)), cursor_(kGutter) {}

int Atlas::side() const {
    return sheet_->picture().width();
}

TexturePtr Atlas::texture() const {
    return sheet_;
}

void Atlas::Restart(int side) {
    sheet_->Edit() = Picture(side, side);
    cursor_ = int2(kGutter);
    shelfHeight_ = 0;
}

std::optional<Rect> Atlas::Add(const GreyPicture& picture) {
    // A picture of 10 by 12 takes a cell of 12 by 14. The first one goes to (2, 2), the next to
    // (14, 2), and the shelf after them starts at y = 16.
    const int2 cell = picture.size + kGutter;
    if (cursor_.x + cell.x > side()) {
        cursor_ = {kGutter, cursor_.y + std::exchange(shelfHeight_, 0)};
    }
    // The width is tested again because a picture may be too wide even for an empty shelf.
    if (cursor_.x + cell.x > side() || cursor_.y + cell.y > side()) return std::nullopt;

    Picture& sheet = sheet_->Edit();
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            sheet.at(cursor_.x + x, cursor_.y + y) = Color32(picture.at(x, y));
        }
    }
    const Rect place = Rect::FromMinMax(cursor_, cursor_ + picture.size);
    cursor_.x += cell.x;
    shelfHeight_ = std::max(shelfHeight_, cell.y);
    return place;
}
