/*
 * Stores insets from the screen's edges as rectangle offsets.
 */
#include "ui/game_view_rect.h"

#include "engine/app/display.h"

namespace Vellmark::Ui {

void GameViewRect::SetInsets(float left, float bottom, float right, float top) const {
    // The upper offsets point outwards, so a right inset of 30 is stored as x = -30.
    rectTransform().SetOffsets({left, bottom}, {-right, -top});
}

Rect GameViewRect::GetRelativeRect() const {
    const Rect own = rectTransform().rect();
    const float2 scale = float2(node().lossyScale()) / float2(Screen::size());
    return Rect::FromMinMax(own.min() * scale, own.max() * scale);
}

}  // namespace Vellmark::Ui
