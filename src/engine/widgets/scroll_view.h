#pragma once

#include "engine/input/pointer_events.h"
#include "engine/widgets/widget.h"

// Moves its content up and down behind its own rectangle, by drag and by wheel.
class ScrollView final : public Widget, public DragHandler, public ScrollHandler {
public:
    // A child, anchored and pivoted at the top.
    RectTransform* content = nullptr;
    // Optional. Its vertical anchors show which part is in view; it is hidden when all is.
    RectTransform* thumb = nullptr;

    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { velocity_ = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnScroll(const PointerEvent& event) override;

    void Arrange() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Relink(const CopyMap& copies) override { copies.Relink(content, thumb); }

private:
    float offset() const { return content->anchoredPosition().y; }
    float range() const;
    void ScrollTo(float offset);

    bool dragging_ = false;
    float draggedInFrame_ = 0;
    float velocity_ = 0;  // units a second
};
