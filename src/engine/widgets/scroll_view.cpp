/*
 * The scroll offset is the content's own anchored y, from 0 at the top to range() at the bottom,
 * and moves go through ScrollTo, which keeps it between them. A drag moves the content at once and
 * adds up its units for LateUpdate, which turns them into a speed. The wheel only adds speed.
 * While no drag is on, LateUpdate spends that speed as a glide.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/time.h"

namespace {

// A glide loses speed at this rate a second, and so covers its speed divided by it.
constexpr float kFriction = 7;
constexpr float kUnitsPerNotch = 110;
constexpr float kRestingSpeed = 4;
// How quickly the speed of a glide takes after the dragging pointer's.
constexpr float kGrip = 20;

}  // namespace

float ScrollView::range() const {
    return std::max(content->size().y - rectTransform().size().y, 0.0f);
}

float ScrollView::verticalNormalizedPosition() const {
    return range() > 0 ? 1 - offset() / range() : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    ScrollTo((1 - position) * range());
}

void ScrollView::ScrollTo(float offset) {
    const float allowed = std::clamp(offset, 0.0f, range());
    if (allowed != offset) StopMovement();
    content->SetAnchoredPosition({content->anchoredPosition().x, allowed});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float units = event.delta.y / node().lossyScale().y;
    draggedInFrame_ += units;
    ScrollTo(offset() + units);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A glide covers its speed divided by kFriction, so a scroll of 1 adds 770 units a second and
    // travels about 110.
    velocity_ -= event.scroll * kUnitsPerNotch * kFriction;
}

void ScrollView::Arrange() {
    ScrollTo(offset());
    if (!thumb) return;
    thumb->node().SetActive(range() > 0);
    if (range() == 0) return;
    const float total = content->size().y;
    // With a view of 200, content of 800 and an offset of 150, the anchors are 0.5625 and 0.8125:
    // a quarter of the track.
    thumb->SetAnchors({thumb->anchorMin().x, (range() - offset()) / total},
                      {thumb->anchorMax().x, 1 - offset() / total});
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    const float dragged = std::exchange(draggedInFrame_, 0);
    if (seconds <= 0) return;
    if (dragging_) {
        velocity_ = Lerp(dragged / seconds, velocity_, std::exp(-kGrip * seconds));
    } else if (std::abs(velocity_) > kRestingSpeed) {
        const float lost = velocity_ * (1 - std::exp(-kFriction * seconds));
        // Taken off before ScrollTo, which sets the speed to 0 at either end.
        velocity_ -= lost;
        ScrollTo(offset() + lost / kFriction);
    }
}
