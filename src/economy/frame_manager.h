#pragma once

#include "economy/language_manager.h"
#include "engine/widgets/sprite.h"

class CanvasGroup;

// The bottom bar's button for more. It switches the bar between its menu and its build frame, and
// clears the screen of controls.
//
// Its node carries the button and its backing, and the children "Add_Btn" (the icon) and "Text".
class FrameManager final : public LanguageManager {
public:
    CanvasGroup* Palette = nullptr;
    CanvasGroup* IconFrame = nullptr;          // the menu frame
    CanvasGroup* ArchitectureFrame = nullptr;  // the build frame
    CanvasGroup* TextFrame = nullptr;          // the labels
    Node* Frame = nullptr;                     // the options that the button shows
    // The icon in normal and in full-screen mode.
    SpritePtr Spr_Current, Spr;

    // Cross-fades to the build frame, or to the menu frame.
    void SetActiveFrame(bool build);
    // False enters full-screen mode, true leaves it.
    void SetActive(bool controlsShown);

    void Start() override;

private:
    void OnFrameButton();
    void Set_Frame_Btn(bool normal);

    bool fullScreen_ = false;
};
