#pragma once

#include "economy/language_manager.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/signal.h"

namespace Vellmark::Ui {

// Turns pointer events into a state, sounds and clicks. It draws nothing: its looks are other
// components on its node, which subscribe to the state.
class BaseButton final : public LanguageManager, public HoverHandler, public PressHandler {
public:
    // Disabled is never entered: looks read disabled() beside the state.
    enum class State : uint8_t { None, Hover, Pressed, Disabled };

    Signal<> onClickAction;  // for code; runs first
    Signal<> onClick;        // for the layout
    Signal<State> onStateChange;
    // The last event other than a press.
    PointerEvent eventData;

    State state() const { return state_; }
    // A disabled button still runs its actions; only its sound and looks differ.
    bool disabled() const { return _disabled; }
    void SetDisabled(bool disabled);
    // Unscaled seconds since it was last pressed.
    float timeHeld() const;

    void Click();
    // Calls back at once, and then at every change.
    void Subscribe(std::function<void(State)> callback);
    void PushState() const { onStateChange(state_); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void OnDisable() override;
    void Relink(const CopyMap& copies) override;

private:
    void GoTo(State state);

    State state_ = State::None;
    bool _disabled = false;
    bool pointerInside = false;
    float holdTime = 0;
};

}  // namespace Vellmark::Ui
