#pragma once

#include "engine/widgets/rect_transform.h"

// Base of the components that shape what a canvas shows. Each needs a RectTransform on its node.
class Widget : public Component {
public:
    RectTransform& rectTransform() const { return node().Get<RectTransform>(); }

    // Sizes its own rectangle or places those of its children. Called, parents first, until a walk
    // of the canvas changes nothing.
    virtual void Arrange() {}
    // Also while it is not running.
    virtual void OnRectResized() {}

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

    // Canvases do nothing anew until this has been called.
    static void Invalidate() { ++revision_; }
    static uint32_t revision() { return revision_; }

protected:
    // For a change to this widget. One that does not run shows nothing until it starts, and
    // invalidates then: a menu that is shut costs the canvases nothing while its buttons fade.
    void InvalidateIfRunning() const {
        if (running()) Invalidate();
    }
    // Stores the value and invalidates; false when it was there already.
    template <class Value>
    bool Change(Value& field, const Value& value) {
        if (field == value) return false;
        field = value;
        InvalidateIfRunning();
        return true;
    }

private:
    static inline uint32_t revision_ = 1;
};

// Fades everything on and below its node, or lets the pointer through it.
class CanvasGroup final : public Widget {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { Change(alpha_, alpha); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { Change(blocksRaycasts_, blocks); }

private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
};

// What lies below its node neither shows nor takes the pointer outside its rectangle.
class RectClip final : public Widget {};
