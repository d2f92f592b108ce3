/*
 * Moves a button's looks toward targets taken from its state and its disabled flag. Each component
 * subscribes to the button during setup, which calls back at once and so gives the first targets.
 * The UpdateStates are also handed to UiMaster there.
 */
#include "ui/button_looks.h"

#include "ui/distance_field.h"

namespace Vellmark::Ui {
namespace {

constexpr float kDisabledScale = 0.94f;
// How much of a hold bar shows as soon as the button is pressed.
constexpr float kBarHeadStart = 0.2f;

}  // namespace

ButtonPose ButtonPose::Of(BaseButton::State state) {
    switch (state) {
        case BaseButton::State::Pressed: return {0.98f, 0.95f};
        case BaseButton::State::Hover: return {1.02f, 1.2f};
        default: return {};
    }
}

void StandardButton::OnSetup(UiMaster&) {
    UiMaster::AddState(scaleZ.SubscribeScale(node(), UpdateState::Axis::Z));
    UiMaster::AddState(scaleXY.SubscribeScale(node(), UpdateState::Axis::XY));
    auto& button = node().Get<BaseButton>();
    button.Subscribe([this, &button](BaseButton::State) { Show(button); });
}

void StandardButton::Show(const BaseButton& button) {
    // A disabled button does not swell under the pointer but still dips: pressed, its scale is
    // 0.98 * 0.94, about 0.92.
    const bool ignoresHover = button.disabled() && button.state() == BaseButton::State::Hover;
    const ButtonPose pose = ignoresHover ? ButtonPose() : ButtonPose::Of(button.state());
    scaleXY.SetTarget(pose.scaleXY * (button.disabled() ? kDisabledScale : 1));
    scaleZ.SetTarget(pose.scaleZ);
}

void DisableableButton::OnStart(UiMaster&) {
    if (!background) return;
    bgColor0 = background->color();
    // The weights add up to 1, so a grey keeps its brightness; (1, 0.5, 0) becomes 0.55.
    const float grey = glm::dot(float3(bgColor0), {0.2f, 0.7f, 0.1f});
    bgColor1 = Color(float3(grey), bgColor0.a);
}

void DisableableButton::OnSetup(UiMaster&) {
    disabledState.Subscribe([this](float disabled) { Show(disabled); });
    auto& button = node().Get<BaseButton>();
    button.Subscribe(
        [this, &button](BaseButton::State) { disabledState.SetTargetBool(button.disabled()); });
    UiMaster::AddState(disabledState);
}

// Runs from 0, enabled, to 1, disabled. Halfway, the outline is at 0.65 and the text at 0.75.
void DisableableButton::Show(float disabled) const {
    if (icon) {
        icon->SetFill(1 - disabled);
        icon->SetOutline(Lerp(1.0f, 0.3f, disabled));
        icon->SetShadow(1 - disabled);
    }
    if (text) text->SetAlpha(Lerp(1.0f, 0.5f, disabled));
    if (background) background->SetColor(Lerp(bgColor0, bgColor1, disabled));
}

void ProgressBarButton::OnSetup(UiMaster&) {
    pressed.Subscribe(bar->node().Get<Graphic>());
    node().Get<BaseButton>().Subscribe([this](BaseButton::State state) {
        pressed.SetTargetBool(state == BaseButton::State::Pressed);
        // Update is wanted only during a press, so a release or the pointer's leaving stops the
        // bar.
        SetEnabled(state == BaseButton::State::Pressed);
    });
    UiMaster::AddState(pressed);
}

void ProgressBarButton::Update() {
    const float held = Clamp01(node().Get<BaseButton>().timeHeld() / holdTime);
    // Half the hold time fills the bar to 0.6, because of the head start of 0.2.
    bar->SetAnchors(bar->anchorMin(), {Lerp(kBarHeadStart, 1.0f, held), bar->anchorMax().y});
    if (held < 1) return;
    // Keeps the next frame from raising the signal again while the button stays down.
    SetEnabled(false);
    onFull();
}

}  // namespace Vellmark::Ui
