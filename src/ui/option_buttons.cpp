/*
 * Each option keeps its value in an UpdateState whose target a click changes, and BindTick shows
 * that value as a mark. The effects follow separately: time scale and fullscreen are set in the
 * click itself, the grid from the fading values. Undo and redo keep no value of their own; they
 * call the maker, whose onQueueChange reports the new counts.
 */
#include "ui/option_buttons.h"

#include "core/number_strings.h"
#include "engine/app/display.h"
#include "engine/base/time.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/material.h"
#include "engine/text/text.h"
#include "input/focus.h"
#include "ui/base_button.h"
#include "world/layer_master.h"
#include "world/maker.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

constexpr float kSlowMotion = 0.25f;

void ShowSteps(Text& counter, BaseButton& button, int steps) {
    // An empty queue shows a dash and disables its button.
    counter.SetText(steps > 0 ? Qz::Utils::NumberStrings::Get(steps) : "-");
    button.SetDisabled(steps < 1);
}

}  // namespace

void BindTick(UpdateState& state, CanvasGroup& tick) {
    state.Subscribe(tick).SubscribeScale(tick.node(), UpdateState::Axis::XY, 0.8f, 1);
    UiMaster::AddState(state);
}

void TimescaleButton::Button_Toggle0() {
    state.FlipTarget();
    // Read after the flip, so this is the new setting.
    Time::SetTimeScale(state.targetBool() ? kSlowMotion : 1);
}

void FullscreenButton::OnSetup(UiMaster&) {
    state.SetTargetBool(Display::Instance()->fullscreen());
    BindTick(state, *tick);
}

void FullscreenButton::Button_Toggle0() {
    Display& display = *Display::Instance();
    display.SetFullscreen(!display.fullscreen());
    // Reads the mode back from the display instead of flipping the mark, so the mark follows what
    // the display reports.
    state.SetTargetBool(display.fullscreen());
}

void GridButtons::OnSetup(UiMaster& master) {
    // The grid is drawn for as long as either overlay is still fading.
    const auto show = [this, camera = master.worldMaster->focus->cam](float) {
        // Either value's change calls this, but both go into one shader vector, so both are read:
        // 1 and 0.25 give (1, 0.25, 1, 0).
        const float grid0 = gridState0.current(), grid1 = gridState1.current();
        Shader::globals().Set("_ShowGrid", float4(grid0, grid1, std::max(grid0, grid1), 0));
        // Cleared first, then set again if needed; the camera's other layers stay as they are.
        camera->cullingMask &= ~LayerMaster::gridMask();
        if (grid0 + grid1 > 0) camera->cullingMask |= LayerMaster::gridMask();
    };
    BindTick(gridState0.Subscribe(show), *tick0);
    BindTick(gridState1.Subscribe(show), *tick1);
}

void UndoRedoButtons::OnStart(UiMaster& master) {
    master_ = &master;
    // Starts with both buttons disabled until the maker reports a queue.
    OnQueueChange(0, 0);
}

void UndoRedoButtons::OnSetup(UiMaster& master) {
    master.worldMaster->maker->onQueueChange.Bind(*this, &UndoRedoButtons::OnQueueChange);
}

void UndoRedoButtons::OnQueueChange(int undoCount, int redoCount) const {
    ShowSteps(*undoSteps, *undoButton, undoCount);
    ShowSteps(*redoSteps, *redoButton, redoCount);
}

void UndoRedoButtons::Button_Undo() const {
    master_->worldMaster->maker->UndoCommand();
}

void UndoRedoButtons::Button_Redo() const {
    master_->worldMaster->maker->RedoCommand();
}

}  // namespace Vellmark::Ui
