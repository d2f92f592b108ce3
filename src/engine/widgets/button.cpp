/*
 * Turns pointer events into signals and into a scale that follows the hover and press flags. The
 * handlers set the flags, Update eases the scale towards its target, and Swell writes it to the
 * node. A click on a Toggle passes through Activate to SetIsOn, which asks the group and then
 * changes the state through Store.
 */
#include "engine/widgets/button.h"

#include <cmath>

#include "engine/base/time.h"

namespace {

constexpr float kHoverScale = 1.03f, kPressScale = 0.96f;
constexpr float kSwellSpeed = 24;
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (auto* group = node().TryGet<CanvasGroup>()) {
        group->SetAlpha(interactable ? 1 : kDisabledAlpha);
    }
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!interactable_ || !event.primary()) return;
    pressed_ = true;
    onPress();
}

void Selectable::OnPointerClick(const PointerEvent& event) {
    if (!interactable_ || !event.primary()) return;
    onClick();
    Activate();
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    Swell(1);
}

void Selectable::Update() {
    const bool moves = swells && interactable_;
    const float target = !moves ? 1 : pressed_ ? kPressScale : hovered_ ? kHoverScale : 1;
    if (scale_ == target) return;
    // The share of the distance that is left depends on the time passed, not on the number of
    // frames: after 1/60 s it is exp(-0.4), about 0.67.
    const float eased = Lerp(target, scale_, std::exp(-kSwellSpeed * Time::unscaledDeltaTime()));
    Swell(std::abs(eased - target) < 0.001f ? target : eased);
}

void Selectable::Swell(float scale) {
    if (Change(scale_, scale)) node().SetLocalScale(float3(scale));
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    const auto* group = node().FindInParents<ToggleGroup>();
    if (group && !on && !group->allowSwitchOff) return;
    if (group && on) {
        std::vector<Toggle*> others;
        group->node().CollectInChildren(others);
        // Store passes by the group's rule, under which SetIsOn(false) could be refused. The
        // others go off before this one goes on.
        for (Toggle* other : others) other->Store(false);
    }
    Store(on);
}

void Toggle::Store(bool on) {
    if (!Change(isOn_, on)) return;
    Show();
    onValueChanged(on);
}

void Toggle::Show() const {
    for (Node* shown : shownWhileOn) shown->SetActive(isOn_);
}

void Toggle::Relink(const CopyMap& copies) {
    Selectable::Relink(copies);
    copies.Relink(shownWhileOn, onValueChanged);
}
