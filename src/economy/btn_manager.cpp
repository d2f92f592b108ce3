/*
 * Keeps the town screen's buttons and labels in step with the state held by GameManager. The mode
 * buttons change that state and then redraw themselves through ShowModes, while undo and redo go
 * through StepHistory to the maker, whose queue event enables or disables the two buttons. OnStart
 * stores the master that OnSetup, the file button and StepHistory use, so it has to run before
 * them.
 */
#include "economy/btn_manager.h"

#include <fmt/format.h>

#include "economy/current_town.h"
#include "economy/file_manager.h"
#include "economy/frame_manager.h"
#include "economy/game_manager.h"
#include "economy/panel_ctrl.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "world/maker.h"
#include "world/world_master.h"

void BtnManager::Initial() {
    GameManager& game = *GameManager::Instance();
    game.Set_Collection();
    ShowModes();
    // Reward has to be below the number of receiveCtrls: with seven of them, 6 still opens the
    // panel and 7 does not.
    if (game.RewardCollection() == 0 && game.Reward() < std::ssize(game.receiveCtrls)) {
        PanelCtrl::Instance()->AddSetFrame(Panel::SignIn);
    }
}

void BtnManager::Set_Height(int height) {
    // A negative height only redraws the labels and keeps the last one: after 12, passing -1 still
    // shows 12.
    if (height >= 0) height_ = height;
    ShowLabels();
}

void BtnManager::Set_Building(int count) {
    // While the label is switched off, the grade is not updated either.
    if (!Building_Text->node().activeSelf()) return;
    // The label reads Current_Building_Quantity, not `count`, which goes only to the grade.
    // Callers must update the quantity first.
    ShowLabels();
    GameManager::Instance()->Set_Grade(count);
}

void BtnManager::ShowLabels() {
    const GameManager& game = *GameManager::Instance();
    Height_Text->SetText(fmt::format("{}:\n{}/{}", InLanguage("Height Limit", "高度上限"), height_,
                                     game.heightAllowed()));
    Building_Text->SetText(fmt::format("{}:\n{}/{}", InLanguage("Quantity Limit", "数量上限"),
                                       game.Current_Building_Quantity, game.quantityAllowed()));
}

void BtnManager::ShowModes() {
    const GameManager& game = *GameManager::Instance();
    // A non-zero IsBuild means removing, and zero means adding.
    const bool pans = game.Move() != 0, removes = game.IsBuild != 0;
    ShowSwitch(*Move_But, pans ? Move_Spr : Rot_Spr, *MoveLanguage, pans ? kPanWord : kRotateWord);
    ShowSwitch(*Add_Btn, removes ? Des_Spr : Add_Spr, *Text_Add, removes ? kRemoveWord : kAddWord);
    Set_Preview();
}

void BtnManager::ShowSwitch(Button& button, const SpritePtr& sprite, Text& caption,
                            Word word) const {
    button.node().FindInChildren<Image>()->SetSprite(sprite);
    caption.SetText(InLanguage(LanguageE.at(word), LanguageC.at(word)));
}

void BtnManager::Set_Preview() {
    const bool preview = GameManager::Instance()->Preview;
    ReturnFrame->SetActive(preview);
    YFrame->SetActive(preview);
    // Nothing here opens the inner frame again, so after a preview SetFrame comes back with it
    // closed.
    if (preview) SetFrame->Frame->SetActive(false);
    SetFrame->node().SetActive(!preview);
    SetFrame->TextFrame->node().SetActive(!preview);
}

void BtnManager::Set_ReturnFrame() {
    CurrentTown::Instance()->ReturnFromPreview();
}

void BtnManager::OnStart(Vellmark::Ui::UiMaster& uiMaster) {
    master = &uiMaster;
    // Both buttons start disabled, until the maker reports a queue.
    OnQueueChange(0, 0);
}

void BtnManager::OnSetup(Vellmark::Ui::UiMaster&) {
    master->worldMaster->maker->onQueueChange.Bind(*this, &BtnManager::OnQueueChange);
}

void BtnManager::OnQueueChange(int undoCount, int redoCount) {
    Revoke_Btn->SetInteractable(undoCount > 0);
    Again_Btn->SetInteractable(redoCount > 0);
}

void BtnManager::Start() {
    Initial();
    // Each time this event fires, Initial runs whole, including its check for the sign-in panel.
    GameManager::Instance()->initialLanguage.Bind(*this, &BtnManager::Initial);
    OnClick();
}

void BtnManager::OnClick() {
    PanelCtrl::Opens(*Set_Btn, Panel::Settings);
    PanelCtrl::Opens(*Shop_Btn, Panel::Shop);
    PanelCtrl::Opens(*Sign_In_Btn, Panel::SignIn);
    PanelCtrl::Opens(*Turntable_Btn, Panel::Wheel);
    PanelCtrl::Opens(*File_Btn, Panel::Towns);
    // The master is read at the click, not here, so this handler can be attached before OnStart
    // has stored it.
    File_Btn->onClick.Subscribe([this] { master->fileManager->Open(); });
    Revoke_Btn->onClick.Bind(*this, &BtnManager::Button_Undo);
    Again_Btn->onClick.Bind(*this, &BtnManager::Button_Redo);

    GameManager& game = *GameManager::Instance();
    Move_But->onClick.Subscribe([this, &game] {
        // Passes true when the mode is zero and false otherwise, which flips it. ShowModes must
        // follow, since it reads the new mode.
        game.Set_Move(game.Move() == 0);
        ShowModes();
    });
    Add_Btn->onClick.Subscribe([this, &game] {
        game.Set_IsBuild(game.IsBuild == 0);
        ShowModes();
    });
}

void BtnManager::Button_Undo() {
    StepHistory(&Vellmark::Maker::UndoCommand);
}

void BtnManager::Button_Redo() {
    StepHistory(&Vellmark::Maker::RedoCommand);
}

void BtnManager::StepHistory(void (Vellmark::Maker::*command)()) {
    GameManager& game = *GameManager::Instance();
    // A count of zero or less is refilled from TemporaryQuantity before the command runs, so any
    // change the command makes to it starts from that number.
    if (game.Current_Building_Quantity <= 0) {
        game.Current_Building_Quantity = game.TemporaryQuantity;
    }
    std::invoke(command, master->worldMaster->maker);
    // Read afresh after the command, so that the grade follows the resulting quantity.
    Set_Building(game.Current_Building_Quantity);
}
