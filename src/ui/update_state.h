#pragma once

#include <functional>

#include "engine/scene/signal.h"

class CanvasGroup;
class Graphic;

namespace Vellmark::Ui {

// A value that eases towards a target and tells its listeners. It moves only after it has been
// handed to UiMaster::AddState.
class UpdateState {
public:
    enum class Axis : uint8_t { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6 };

    float speed;  // of the exponential easing, a second
    Signal<float> onValueChanged;
    Signal<float> onTargetChange;
    Signal<> onStart;
    Signal<> onStop;

    explicit UpdateState(float start = 0, float speed = 16)
        : speed(speed), _current(start), _target(start) {}

    float current() const { return _current; }
    void SetCurrent(float value);
    float target() const { return _target; }
    void SetTarget(float value);
    bool targetBool() const { return _target == 1; }
    void SetTargetBool(bool on) { SetTarget(on ? 1 : 0); }
    void FlipTarget() { SetTargetBool(!targetBool()); }
    bool isUpdating() const { return isUpdating_; }

    UpdateState& Snap();
    // The target's listeners do not learn of it.
    UpdateState& SnapTo(float newValue);
    // Tells the listeners the present value and target.
    UpdateState& PushValue();
    // One frame's easing, on the game clock.
    void Step();

    // Each of these is applied at once, and then at every change.
    UpdateState& Subscribe(std::function<void(float)> callback);
    UpdateState& SubscribeToTarget(std::function<void(float)> callback);
    // The value is the alpha, and the node is active above 0. A group also takes the pointer only
    // while the target is above 0.
    UpdateState& Subscribe(CanvasGroup& group);
    UpdateState& Subscribe(Graphic& graphic);
    UpdateState& SubscribeScale(Node& node, Axis axis, float scale0 = 0, float scale1 = 1);

private:
    void CheckMotion();

    float _current, _target;
    bool isUpdating_ = false;
};

}  // namespace Vellmark::Ui
