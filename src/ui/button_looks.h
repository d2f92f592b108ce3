#pragma once

// The looks of a BaseButton, each on the button's own node.
#include "engine/math/color.h"
#include "ui/base_button.h"
#include "ui/ui_master.h"

class RectTransform;

namespace Vellmark::Ui {

class DistanceFieldSettings;

// The scale, and the height over its shadow, that a button takes in a state.
struct ButtonPose {
    float scaleXY = 1, scaleZ = 1;

    static ButtonPose Of(BaseButton::State state);
};

// Swells under the pointer and dips when pressed.
class StandardButton final : public Component, public UiMaster::IUiSetup {
public:
    UpdateState scaleZ{1, 24};
    UpdateState scaleXY{1};

    void OnSetup(UiMaster& master) override;

private:
    void Show(const BaseButton& button);
};

// Greys a disabled button out. Each of the three parts is optional.
class DisableableButton final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    DistanceFieldSettings* icon = nullptr;
    Graphic* text = nullptr;
    Graphic* background = nullptr;
    UpdateState disabledState;

    void OnStart(UiMaster& master) override;
    void OnSetup(UiMaster& master) override;

private:
    void Show(float disabled) const;

    Color bgColor0, bgColor1;
};

// Fills a bar while the button is held, and confirms once when it is full.
class ProgressBarButton final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    float holdTime = 5;  // unscaled seconds
    Signal<> onFull;
    RectTransform* bar = nullptr;  // with a graphic
    UpdateState pressed{0, 12};

    void OnStart(UiMaster&) override { SetEnabled(false); }
    void OnSetup(UiMaster& master) override;
    void Update() override;
};

}  // namespace Vellmark::Ui
