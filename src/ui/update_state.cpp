/*
 * Keeps a value and its target, and lets CheckMotion settle after a change whether the value is
 * moving and which signals to raise. Step eases by calling SetCurrent, so a frame's easing is
 * announced like a change from outside. The subscribing methods call a listener once and then
 * connect it; those for a node, group or graphic hold a reference, which must outlive this state.
 */
#include "ui/update_state.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/widgets/graphic.h"

namespace Vellmark::Ui {
namespace {

constexpr float kArrivalDistance = 0.0001f;

}  // namespace

void UpdateState::SetCurrent(float value) {
    if (value == _current) return;
    _current = value;
    CheckMotion();
}

void UpdateState::SetTarget(float value) {
    if (value == _target) return;
    _target = value;
    onTargetChange(value);
    CheckMotion();
}

// An arriving value is set to the target before listeners hear it: a fade to 0 that ended at
// 0.00009 would otherwise leave its node active. onStart precedes the first value and onStop
// follows the last. A new target also sends out the value, though it has not moved yet.
void UpdateState::CheckMotion() {
    const bool wasMoving = isUpdating_;
    isUpdating_ = std::abs(_current - _target) > kArrivalDistance;
    const bool arrived = wasMoving && !isUpdating_;
    if (arrived) _current = _target;
    if (isUpdating_ && !wasMoving) onStart();
    onValueChanged(_current);
    if (arrived) onStop();
}

UpdateState& UpdateState::Snap() {
    SetCurrent(_target);
    return *this;
}

UpdateState& UpdateState::SnapTo(float newValue) {
    _target = newValue;
    return Snap();
}

UpdateState& UpdateState::PushValue() {
    onValueChanged(_current);
    onTargetChange(_target);
    return *this;
}

void UpdateState::Step() {
    if (!isUpdating_) return;
    // The exponential is the share of the distance that remains, about 0.77 at speed 16 and 1/60
    // s. Shares of successive frames multiply, so the pace does not hang on the frame rate.
    SetCurrent(Lerp(_target, _current, Clamp01(std::exp(-Time::deltaTime() * speed))));
}

UpdateState& UpdateState::Subscribe(std::function<void(float)> callback) {
    callback(_current);
    onValueChanged.Subscribe(std::move(callback));
    return *this;
}

UpdateState& UpdateState::SubscribeToTarget(std::function<void(float)> callback) {
    callback(_target);
    onTargetChange.Subscribe(std::move(callback));
    return *this;
}

UpdateState& UpdateState::Subscribe(CanvasGroup& group) {
    Subscribe([&group](float value) {
        group.SetAlpha(value);
        group.node().SetActive(value > 0);
    });
    return SubscribeToTarget([&group](float target) { group.SetBlocksRaycasts(target > 0); });
}

UpdateState& UpdateState::Subscribe(Graphic& graphic) {
    return Subscribe([&graphic](float value) {
        graphic.SetAlpha(value);
        graphic.node().SetActive(value > 0);
    });
}

UpdateState& UpdateState::SubscribeScale(Node& node, Axis axis, float scale0, float scale1) {
    return Subscribe([&node, axis, scale0, scale1](float value) {
        float3 scale = node.localScale();
        for (int i = 0; i < 3; ++i) {
            // Each bit of the axis picks a component: XZ is 5, binary 101, so x and z are set and
            // y is kept.
            if (static_cast<int>(axis) >> i & 1) scale[i] = Lerp(scale0, scale1, value);
        }
        node.SetLocalScale(scale);
    });
}

}  // namespace Vellmark::Ui
