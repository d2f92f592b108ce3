/*
 * Queues events as they are pushed and, in BeginFrame, folds them into the state that the getters
 * read. BeginFrame first clears what lasted one frame, then hands queued events to the Take
 * overload for their type until one refuses. The refused event and those behind it stay queued for
 * the next frame, so their order holds. pointerMoved_, pointerSwitched_ and the phases of the
 * touches decide which events are refused. The wheel's pinch is separate: BeginWheelPinch sets up
 * two touches, MoveWheelPinch spreads them and EndWheelPinch removes them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace {

// The two fingers that stand in for the wheel rest this far apart, and a notch spreads them by this
// much, in pixels.
constexpr float kWheelFingerGap = 2000;
constexpr float kPixelsPerNotch = 70;

}  // namespace

// Sets an edge only on a real change, so a repeated press leaves wentDown alone.
void Input::ButtonState::Set(bool down) {
    if (held == down) return;
    held = down;
    (down ? wentDown : wentUp) = true;
}

void Input::Push(InputEvent event) {
    Instance()->queue_.push_back(std::move(event));
}

bool Input::IsButton(MouseButton button, bool ButtonState::*state) const {
    return mouseButtons_[static_cast<int>(button)].*state ||
           (button == MouseButton::Left && firstFinger_.*state);
}

bool Input::GetMouseButton(MouseButton button) {
    return Instance()->IsButton(button, &ButtonState::held);
}

bool Input::GetMouseButtonDown(MouseButton button) {
    return Instance()->IsButton(button, &ButtonState::wentDown);
}

std::span<const Touch> Input::touches() {
    const Input& input = *Instance();
    return input.touches_.empty() ? input.wheelTouches_ : input.touches_;
}

bool Input::GetKey(std::string_view key) {
    return Instance()->keysHeld_.contains(key);
}

bool Input::GetKeyDown(std::string_view key) {
    return Instance()->keysPressed_.contains(key);
}

void Input::DefineButton(std::string button, std::vector<std::string> keys) {
    Instance()->buttons_[std::move(button)] = std::move(keys);
}

bool Input::GetButtonDown(std::string_view button) {
    const auto entry = Instance()->buttons_.find(button);
    if (entry == Instance()->buttons_.end()) return false;
    return std::any_of(entry->second.begin(), entry->second.end(), GetKeyDown);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    const auto take = [this](const auto& event) { return Take(event); };
    while (!queue_.empty() && std::visit(take, queue_.front())) queue_.pop_front();
}

void Input::ForgetLastFrame() {
    pointerMoved_ = pointerSwitched_ = false;
    // Only held is carried over; wentDown and wentUp fall back to false.
    for (ButtonState& button : mouseButtons_) button = {button.held};
    firstFinger_ = {firstFinger_.held};
    wheel_ = 0;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches_) touch.phase = Touch::Phase::Stationary;
    keysPressed_.clear();
    keystrokes_.clear();
}

bool Input::Take(const MouseMoved& event) {
    if (pointerSwitched_) return false;
    mousePosition_ = event.position;
    mouseInWindow_ = pointerMoved_ = true;
    return true;
}

bool Input::Take(const MouseLeftWindow&) {
    if (pointerSwitched_) return false;
    mouseInWindow_ = false;
    return true;
}

bool Input::Take(const MouseButtonChanged& event) {
    // A press waits for the frame after a move, so it lands where the pointer was already seen.
    // With a move, a press and a release queued together, frame 1 takes the move, frame 2 the
    // press and frame 3 the release.
    if (pointerMoved_ || pointerSwitched_) return false;
    mouseButtons_[static_cast<int>(event.button)].Set(event.down);
    mouseInWindow_ |= event.down;
    pointerSwitched_ = true;
    return true;
}

bool Input::Take(const WheelTurned& event) {
    wheel_ += event.notches;
    return true;
}

bool Input::Take(const FingerChanged& event) {
    const auto known = touchIds_.find(event.finger);
    if (known == touchIds_.end()) {
        // A move or lift of an unknown finger is dropped: returning true takes it off the queue.
        if (event.change != FingerChanged::Down) return true;
        // Its number may be that of a touch that is still seen ending.
        if (pointerSwitched_) return false;
        BeginTouch(event);
        return true;
    }

    Touch& touch = *std::find_if(touches_.begin(), touches_.end(),
                                 [&](const Touch& other) { return other.id == known->second; });
    const bool lifted = event.change == FingerChanged::Up;
    // Began has to be seen for one frame before it can change. A move may follow a move in the
    // same frame, and the later position wins, but a lift waits so that Moved is seen too.
    if (touch.phase == Touch::Phase::Began) return false;
    if (lifted && touch.phase == Touch::Phase::Moved) return false;

    touch.phase = lifted ? Touch::Phase::Ended : Touch::Phase::Moved;
    touch.position = event.position;
    // Once the first touch has been erased, the next oldest is at the front and moves the mouse,
    // but firstFinger_ stays up until a touch begins with no others in the list.
    if (&touch == &touches_.front()) {
        mousePosition_ = event.position;
        if (lifted) firstFinger_.Set(false);
    }
    if (lifted) {
        touchIds_.erase(known);
        pointerSwitched_ = true;
    }
    return true;
}

void Input::BeginTouch(const FingerChanged& event) {
    int id = 0;
    while (
        std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; })) {
        ++id;
    }
    if (touches_.empty()) {
        mousePosition_ = event.position;
        mouseInWindow_ = false;
        firstFinger_.Set(true);
    }
    touchIds_[event.finger] = id;
    touches_.push_back({id, event.position});
}

bool Input::Take(const KeyChanged& event) {
    if (!event.down) {
        // A modifier has to be held still when the click that it goes with is handled.
        if (pointerSwitched_) return false;
        keysHeld_.erase(event.key);
        return true;
    }
    // Insertion fails while the key is held, so repeats reach keystrokes_ but not keysPressed_.
    if (keysHeld_.insert(event.key).second) {
        keysPressed_.insert(event.key);
    }
    keystrokes_.emplace_back(event);
    return true;
}

bool Input::Take(const TextTyped& event) {
    keystrokes_.emplace_back(event);
    return true;
}

// A pinch is measured in a physics step against where a frame's step last saw the fingers. So the
// wheel's fingers first rest, and then move in the next physics step. They never begin or end,
// which would make them count as a gesture that blocks the next tap.
void Input::BeginWheelPinch() {
    // Real fingers cancel a pending turn; otherwise it stays pending until MoveWheelPinch uses it
    // up.
    if (!touches_.empty()) wheelForPinch_ = 0;
    wheelTouches_.clear();
    if (wheelForPinch_ == 0) return;
    wheelTouches_ = {{0, mousePosition_, Touch::Phase::Stationary},
                     {1, mousePosition_ + float2(kWheelFingerGap, 0), Touch::Phase::Stationary}};
}

void Input::MoveWheelPinch() {
    if (wheelTouches_.empty()) return;
    const float spread = std::exchange(wheelForPinch_, 0.0f) * kPixelsPerNotch;
    // Three notches widen the gap from 2000 to 2210. Turning the other way stops at a gap of 0, so
    // the second finger never passes the first.
    wheelTouches_[1].position.x += std::max(spread, -kWheelFingerGap);
    wheelTouches_[1].phase = Touch::Phase::Moved;
}

void Input::EndWheelPinch() {
    wheelTouches_.clear();
}
