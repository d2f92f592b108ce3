/*
 * Opens dialogs and pop-ups by taking a node from ObjectPool, placing it under this one and
 * filling it. Dialogs opened by kind are remembered in `go`, which is how a notice can be held
 * back while another is showing. HintCtrl reports a pressed button through Des_Obj, which returns
 * the node to the pool and clears `go`.
 */
#include "economy/hint_manager.h"

#include "economy/bk_manager.h"
#include "economy/game_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/object_pool.h"
#include "economy/panel_ctrl.h"
#include "economy/widget_paths.h"
#include "engine/text/text.h"

const char* HintManager::TemplateName(FrameType frameType) {
    // The order must match FrameType, whose value is the index.
    constexpr std::array kNames = {"Hint",     "HintScene",     "ColorHint",
                                   "HintSign", "TurntableHint", "ShopHint"};
    return kNames.at(static_cast<size_t>(frameType));
}

const std::string& HintManager::TextOf(Message message) const {
    const bool english = GameManager::Language() == language::English;
    return (english ? LanguageE : LanguageC).at(static_cast<size_t>(message));
}

// The result cannot be null when `onlyAlone` is false, which the callers below rely on when they
// use it unchecked.
HintCtrl* HintManager::Set_Obj(FrameType frameType, bool onlyAlone) {
    if (onlyAlone && go) return nullptr;
    go = &Place(TemplateName(frameType));
    return &go->Get<HintCtrl>();
}

// Neither this box nor the shell pop-up is entered in `go`, so they do not hold back a notice that
// wants to be alone.
void HintManager::Set_Obj(BkType bkType, int count, int anim, bool mayTriple) {
    BkManager& box = Place("BkFrame").Get<BkManager>();
    box.bkType = bkType;
    box.Count = count;
    box.Initial(mayTriple, anim);
}

void HintManager::Set_Obj(int shellCount) {
    NodeAt(Place("ShellHint"), "HintFrame/Icon/Text").Get<Text>().SetText(Times(shellCount));
}

void HintManager::Des_Obj(Node& dialog) {
    ObjectPool::GetInstance().RecycleObj(dialog);
    // Cleared whichever dialog closes: with two open, closing one lets NotifyIfAlone open another
    // over the one that remains.
    go = nullptr;
}

void HintManager::Notify(Message message) {
    Set_Obj(FrameType::HintScene, false)->HintSceneInitial(message, Message::Ok);
}

void HintManager::NotifyIfAlone(Message message) {
    if (HintCtrl* dialog = Set_Obj(FrameType::HintScene, true)) {
        dialog->HintSceneInitial(message, Message::Ok);
    }
}

HintCtrl& HintManager::Ask(Message question, Message decline, Message confirm,
                           std::function<void()> onConfirm) {
    // The confirming action goes to the second button. The dialog is returned so that a caller can
    // also set RetBtnonClick for declining.
    HintCtrl& dialog = *Set_Obj(FrameType::TurntableHint, false);
    dialog.TurntableHintInitial(question, decline, confirm);
    dialog.onClick = std::move(onConfirm);
    return dialog;
}

// Pay ignores colours, so this is only for coins, height and blocks.
void HintManager::Give(Message message, SignType type, int count) {
    GameManager& game = *GameManager::Instance();
    const ReceiveCtrl reward = game.RewardOf(type, count);
    game.Pay(reward);
    Set_Obj(FrameType::Hint, false)->HintInitial(message, reward, Message::Ok);
}

// Only shows the colour; the unlock is stored by the caller, as HintCtrl::Set_Color does.
HintCtrl& HintManager::ShowColor(int shopColor, Message caption) {
    HintCtrl& dialog = *Set_Obj(FrameType::ColorHint, false);
    dialog.ColorHintInitial(Message::Received, caption,
                            GameManager::Instance()->ColorReward(shopColor));
    return dialog;
}

void HintManager::OfferShop(Message limit) {
    Ask(limit, Message::Cancel, Message::Yes,
        [] { PanelCtrl::Instance()->AddSetFrame(Panel::Shop); });
}

Node& HintManager::Place(const std::string& templateName) {
    return ObjectPool::GetInstance().GetObj(templateName, node());
}
