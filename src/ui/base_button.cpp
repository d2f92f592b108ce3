/*
 * Keeps a button's state and reports changes to subscribers. Pointer events go through GoTo, which
 * drops repeats; a change of the disabled flag is pushed although the state stays the same, so
 * that the looks read the flag again. Clicks, from the pointer or from code, play a sound and then
 * run two signals.
 */
#include "ui/base_button.h"

#include "engine/base/time.h"
#include "ui/button_audio.h"

namespace Vellmark::Ui {

using SoundType = ButtonAudio::SoundType;

void BaseButton::SetDisabled(bool disabled) {
    if (disabled == _disabled) return;
    _disabled = disabled;
    PushState();
}

float BaseButton::timeHeld() const {
    return Time::unscaledTime() - holdTime;
}

void BaseButton::Click() {
    ButtonAudio::Play(node(), _disabled ? SoundType::disabled : SoundType::click);
    onClickAction();
    onClick();
}

void BaseButton::Subscribe(std::function<void(State)> callback) {
    // Called before the move below, which may leave it empty.
    callback(state_);
    onStateChange.Subscribe(std::move(callback));
}

void BaseButton::GoTo(State state) {
    if (state == state_) return;
    state_ = state;
    PushState();
}

void BaseButton::OnPointerEnter(const PointerEvent& event) {
    eventData = event;
    pointerInside = true;
    GoTo(event.dragging ? State::None : State::Hover);
}

void BaseButton::OnPointerExit(const PointerEvent& event) {
    eventData = event;
    pointerInside = false;
    GoTo(State::None);
}

void BaseButton::OnPointerDown(const PointerEvent&) {
    // Set before the state changes, so that subscribers to Pressed already read a fresh timeHeld.
    holdTime = Time::unscaledTime();
    ButtonAudio::Play(node(), SoundType::buttonDown);
    GoTo(State::Pressed);
}

void BaseButton::OnPointerUp(const PointerEvent& event) {
    eventData = event;
    // After a release outside, or at the end of a drag, the button goes to rest instead of
    // hovering.
    GoTo(pointerInside && !event.dragging ? State::Hover : State::None);
}

void BaseButton::OnPointerClick(const PointerEvent& event) {
    eventData = event;
    Click();
}

// A hidden button hears neither of the release nor of the pointer's leaving.
void BaseButton::OnDisable() {
    pointerInside = false;
    GoTo(State::None);
}

void BaseButton::Relink(const CopyMap& copies) {
    LanguageManager::Relink(copies);
    copies.Relink(onClick);
}

}  // namespace Vellmark::Ui
