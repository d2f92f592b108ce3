#pragma once

// The small options of the side menu.
#include "ui/ui_master.h"

class Text;

namespace Vellmark::Ui {

class BaseButton;

// Makes the mark fade and grow in with the value, and registers the value.
void BindTick(UpdateState& state, CanvasGroup& tick);

// Slow motion.
class TimescaleButton final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    CanvasGroup* tick = nullptr;
    UpdateState state;

    void Button_Toggle0();

    void OnSetup(UiMaster&) override { BindTick(state, *tick); }
};

class FullscreenButton final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    CanvasGroup* tick = nullptr;
    UpdateState state;

    void Button_Toggle0();

    void OnSetup(UiMaster& master) override;
};

// The two grid overlays, which shaders know as "_ShowGrid".
class GridButtons final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    CanvasGroup* tick0 = nullptr;
    CanvasGroup* tick1 = nullptr;
    UpdateState gridState0, gridState1;

    void Button_Toggle0() { gridState0.FlipTarget(); }
    void Button_Toggle1() { gridState1.FlipTarget(); }

    void OnSetup(UiMaster& master) override;
};

class UndoRedoButtons final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    Text* undoSteps = nullptr;
    Text* redoSteps = nullptr;
    BaseButton* undoButton = nullptr;
    BaseButton* redoButton = nullptr;

    void Button_Undo() const;
    void Button_Redo() const;
    void OnQueueChange(int undoCount, int redoCount) const;

    void OnStart(UiMaster& master) override;
    void OnSetup(UiMaster& master) override;

private:
    UiMaster* master_ = nullptr;
};

}  // namespace Vellmark::Ui
