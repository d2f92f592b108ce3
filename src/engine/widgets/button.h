#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/signal.h"
#include "engine/widgets/widget.h"

// A control for the primary button or a finger. It swells under the pointer and dips when pressed;
// while it is not interactable it fades the CanvasGroup on its node, if there is one.
class Selectable : public Widget, public HoverHandler, public PressHandler {
public:
    // Turn it off where something else scales the node.
    bool swells = true;
    Signal<> onPress;
    Signal<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnPointerEnter(const PointerEvent& event) override { hovered_ = !event.dragging; }
    void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerClick(const PointerEvent& event) override;

    void OnDisable() override;
    void Update() override;
    void Relink(const CopyMap& copies) override { copies.Relink(onPress, onClick); }

protected:
    // After onClick.
    virtual void Activate() {}

private:
    void Swell(float scale);

    bool interactable_ = true, hovered_ = false, pressed_ = false;
    float scale_ = 1;
};

class Button final : public Selectable {};

class ToggleGroup;

class Toggle final : public Selectable {
public:
    // Active exactly while it is on: its mark, or the page of a tab.
    std::vector<Node*> shownWhileOn;
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Obeys the nearest ToggleGroup above it.
    void SetIsOn(bool on);

    void Awake() override { Show(); }
    void Relink(const CopyMap& copies) override;

private:
    void Activate() override { SetIsOn(!isOn_); }
    void Store(bool on);
    void Show() const;

    bool isOn_ = false;
};

// Of the toggles below its node, at most one is on.
class ToggleGroup final : public Component {
public:
    // Otherwise the one that is on goes off only when another goes on.
    bool allowSwitchOff = false;
};
