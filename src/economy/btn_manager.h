#pragma once

#include "economy/language_manager.h"
#include "engine/base/sole_instance.h"
#include "engine/widgets/sprite.h"
#include "ui/ui_master.h"

class Button;
class FrameManager;
namespace Vellmark {
class Maker;
}

// The on-screen buttons, and the labels of block count and height. The labels follow the present
// count and limits by themselves.
class BtnManager final : public LanguageManager,
                         public SoleInstance<BtnManager>,
                         public Vellmark::Ui::UiMaster::IUiSetup {
public:
    // Where the word lists hold the words under the two switches.
    enum Word { kRotateWord = 9, kPanWord, kAddWord, kRemoveWord };

    // These open the five panels.
    Button* Set_Btn = nullptr;
    Button* Shop_Btn = nullptr;
    Button* Sign_In_Btn = nullptr;
    Button* File_Btn = nullptr;
    Button* Turntable_Btn = nullptr;
    Button* Revoke_Btn = nullptr;  // undo
    Button* Again_Btn = nullptr;   // redo

    // The rotate-or-pan and the add-or-remove switch. Each has an image on or below its node.
    Button* Move_But = nullptr;
    Button* Add_Btn = nullptr;
    SpritePtr Move_Spr, Rot_Spr, Add_Spr, Des_Spr;
    Text* MoveLanguage = nullptr;
    Text* Text_Add = nullptr;

    Text* Height_Text = nullptr;
    Text* Building_Text = nullptr;

    // A preview hides the first, with its labels, and shows the other two.
    FrameManager* SetFrame = nullptr;
    Node* ReturnFrame = nullptr;
    Node* YFrame = nullptr;

    // The daily check; opens the sign-in panel while there is something to claim.
    void Initial();
    // A negative height keeps the one shown.
    void Set_Height(int height);
    // Rewrites the label and pays the milestone of that count.
    void Set_Building(int count);
    // Brings the switches and the preview's controls in line with GameManager.
    void ShowModes();
    // Ends the preview.
    void Set_ReturnFrame();

    void OnStart(Vellmark::Ui::UiMaster& master) override;
    void OnSetup(Vellmark::Ui::UiMaster& master) override;
    void Start() override;
    void LateUpdate() override { ShowLabels(); }

private:
    void OnClick();
    void OnQueueChange(int undoCount, int redoCount);
    void Button_Undo();
    void Button_Redo();
    void StepHistory(void (Vellmark::Maker::*command)());
    void ShowSwitch(Button& button, const SpritePtr& sprite, Text& caption, Word word) const;
    void Set_Preview();
    void ShowLabels();

    Vellmark::Ui::UiMaster* master = nullptr;
    int height_ = 0;
};
