/*
 * Fits a frame of the picture's shape into the screen and starts the capture. Typed sizes pass
 * through ReadSize into both the buttons' fields and the frame's, and UpdateSize then lays out the
 * five rectangles. Capture hands the sizes to the camera, with the frame's centre only if the
 * frame is switched on.
 */
#include "ui/screenshot_buttons.h"

#include <charconv>

#include "engine/widgets/input_field.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

void PlaceBetween(RectTransform& rect, float2 min, float2 max) {
    rect.SetPivot({0, 0});
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(max - min);
    rect.SetAnchoredPosition(min);
}

void ReadSize(InputField& field, int& size, int max) {
    const std::string text = field.text();
    int typed = 0;
    // Text without leading digits, or a number too big for an int, leaves `typed` at 0 and so
    // keeps the old size. "5000" becomes 4096, and "12px" becomes 12.
    std::from_chars(text.data(), text.data() + text.size(), typed);
    if (typed >= 1) size = std::min(typed, max);
    field.SetText(std::to_string(size));
}

}  // namespace

void ScreenshotFrame::UpdateSize() const {
    const Rect whole = rectTransform().rect();
    const float2 picture(width, height);
    // The smaller scale makes both sides fit: 1920 by 1080 in a room of 960 by 720 gives 0.5 and
    // 0.67, so the frame is 960 by 540.
    const float2 scale = margins->size() / picture;
    const float2 half = picture * std::min(scale.x, scale.y) * 0.5f;
    const float2 middle = whole.center() + (margins->offsetMin() + margins->offsetMax()) * 0.5f;
    const float2 min = middle - half, max = middle + half;

    PlaceBetween(*center, min, max);
    // Bottom and top take the full width, left and right just the height between them, so no shade
    // overlaps another.
    PlaceBetween(*bottom, whole.min(), {whole.max().x, min.y});
    PlaceBetween(*top, {whole.x, max.y}, whole.max());
    PlaceBetween(*left, {whole.x, min.y}, {min.x, max.y});
    PlaceBetween(*right, {max.x, min.y}, {whole.max().x, max.y});
}

void ScreenshotButtons::OnSetup(UiMaster&) {
    UiMaster::AddState(frameState.Subscribe(*frameCanvasGroup).Subscribe(*tick));
}

void ScreenshotButtons::Button_InputUpdated() {
    ReadSize(*widthInput, width, maxWidth);
    ReadSize(*heightInput, height, maxHeight);
    frame->width = width;
    frame->height = height;
    frame->UpdateSize();
}

void ScreenshotButtons::Capture(ScreenshotCamera::Format format) const {
    ScreenshotCamera& camera = *master_->worldMaster->screenshotCamera;
    const RectTransform* area = frameState.targetBool() ? frame->center : nullptr;
    camera.StartRoutine(camera.CaptureRoutine(area, width, height, format));
}

}  // namespace Vellmark::Ui
