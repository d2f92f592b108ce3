#pragma once

#include "engine/widgets/widget.h"

namespace Vellmark::Ui {

// The part of the screen that is left for the town. It is stretched over the screen with its pivot
// at the lower left; positive insets shrink it.
class GameViewRect final : public Widget {
public:
    float left() const { return rectTransform().offsetMin().x; }
    float bottom() const { return rectTransform().offsetMin().y; }
    float right() const { return -rectTransform().offsetMax().x; }
    float top() const { return -rectTransform().offsetMax().y; }
    void SetLeft(float inset) const { SetInsets(inset, bottom(), right(), top()); }
    void SetBottom(float inset) const { SetInsets(left(), inset, right(), top()); }
    void SetRight(float inset) const { SetInsets(left(), bottom(), inset, top()); }
    void SetTop(float inset) const { SetInsets(left(), bottom(), right(), inset); }

    // In fractions of the screen.
    Rect GetRelativeRect() const;

private:
    void SetInsets(float left, float bottom, float right, float top) const;
};

}  // namespace Vellmark::Ui
