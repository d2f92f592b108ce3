#pragma once

#include "engine/widgets/widget.h"
#include "input/screenshot_camera.h"
#include "ui/ui_master.h"

class InputField;

namespace Vellmark::Ui {

// Shows which part of the screen a picture of the chosen shape covers, and shades the rest. Its
// pivot is at the lower left.
class ScreenshotFrame final : public Widget {
public:
    RectTransform* center = nullptr;
    RectTransform* margins = nullptr;  // the room that `center` may take
    RectTransform* top = nullptr;
    RectTransform* bottom = nullptr;
    RectTransform* left = nullptr;
    RectTransform* right = nullptr;
    int width = 1920, height = 1080;

    void UpdateSize() const;

    void Arrange() override { UpdateSize(); }
};

class ScreenshotButtons final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    static constexpr int maxWidth = 4096, maxHeight = 4096;

    CanvasGroup* frameCanvasGroup = nullptr;
    CanvasGroup* tick = nullptr;
    ScreenshotFrame* frame = nullptr;
    InputField* widthInput = nullptr;
    InputField* heightInput = nullptr;
    UpdateState frameState;
    // Of a picture taken through the frame.
    int width = 1920, height = 1080;

    void Button_ToggleFrame() { frameState.FlipTarget(); }
    void Button_ScreenshotPNG() const { Capture(ScreenshotCamera::Format::Png); }
    void Button_ScreenshotJPG() const { Capture(ScreenshotCamera::Format::Jpg); }
    // Caps the sizes. A field that holds no size of 1 or more goes back to the last good one.
    void Button_InputUpdated();

    void OnStart(UiMaster& master) override { master_ = &master; }
    void OnSetup(UiMaster& master) override;

private:
    void Capture(ScreenshotCamera::Format format) const;

    UiMaster* master_ = nullptr;
};

}  // namespace Vellmark::Ui
