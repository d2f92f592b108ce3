/*
 * Shows and changes the sound and language settings that GameManager holds. A button's handler
 * writes the setting there first and then redraws from it, so the panel follows the stored value
 * and keeps no copy. A language switch goes on to rewrite the texts listed here, those of the file
 * manager and the game's own.
 */
#include "economy/set_manager.h"

#include "economy/file_manager.h"
#include "economy/game_manager.h"
#include "economy/panel_ctrl.h"
#include "engine/widgets/button.h"

void SetManager::Start() {
    // Must come before ShowSound, which may move the knob; read afterwards with the sound off, V3
    // would hold the muted place.
    V3 = Sound_Trans->localPosition();
    ShowSound();
    InitialLanguage(false);
    Onclick();
}

void SetManager::Onclick() {
    PanelCtrl::Closes(*Return_Btn, Panel::Settings);
    Open_Btn->onClick.Subscribe([this] { SetMuted(true); });
    Shut_Btn->onClick.Subscribe([this] { SetMuted(false); });
    English_Btn->onClick.Subscribe([this] { Choose(language::English); });
    Chinese_Btn->onClick.Subscribe([this] { Choose(language::Chinese); });
}

void SetManager::SetMuted(bool muted) {
    GameManager::Instance()->Set_Sound(muted);
    ShowSound();
}

void SetManager::ShowSound() {
    const bool muted = GameManager::Instance()->Sound() != 0;
    Open_Btn->node().SetActive(!muted);
    Sound_Trans->SetLocalPosition(muted ? Sound_Trans_Vec->localPosition() : V3);
}

void SetManager::Choose(language chosen) {
    GameManager& game = *GameManager::Instance();
    if (game.Language() == chosen) return;
    game.Set_Language(static_cast<int>(chosen));
    InitialLanguage(true);
}

void SetManager::InitialLanguage(bool rewriteTexts) {
    const GameManager& game = *GameManager::Instance();
    English->SetActive(game.Language() == language::English);
    Chinese->SetActive(game.Language() == language::Chinese);
    // At start only the two marks are set.
    if (!rewriteTexts) return;
    for (LanguageManager* texts : languages) texts->Set_Language();
    for (LanguageManager* texts : game.file->managers) texts->Set_Language();
    game.initialLanguage();
}
