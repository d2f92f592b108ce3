/*
 * Fills a pooled dialog with texts and icons, and closes it when a button is pressed. The opener
 * calls the one fill operation that suits the template and may then set the callbacks, which are
 * read only when a button is pressed. Filling a sign-in dialog also pays its rewards, and a colour
 * among them opens further dialogs through HintManager.
 */
#include "economy/hint_ctrl.h"

#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "economy/shop_manager.h"
#include "economy/widget_paths.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace {

void GiveCoins(int count) {
    HintManager::Instance()->Give(Message::Received, SignType::Cion, count);
}

}  // namespace

void HintCtrl::TurntableHintInitial(Message message, Message decline, Message confirm) {
    // The order follows the labels, not the parameters: the first button declines and runs
    // RetBtnonClick, the second confirms and runs onClick.
    WriteTexts({decline, message, confirm});
}

void HintCtrl::ShopHintInitial(Message message, Message decline, Message confirm) {
    TurntableHintInitial(message, decline, confirm);
}

void HintCtrl::HintSceneInitial(Message message, Message caption) {
    WriteTexts({caption, message});
}

void HintCtrl::ColorHintInitial(Message message, Message caption, const ReceiveCtrl& reward) {
    WriteTexts({caption, message});
    if (Icon) Icon->SetColor(reward.color);
}

void HintCtrl::HintInitial(Message message, const ReceiveCtrl& reward, Message caption) {
    Icon->SetSprite(reward.IconSpr);
    if (Text* count = Icon->node().FindInChildren<Text>()) count->SetText(Times(reward.Count));
    WriteTexts({caption, message});
}

// Counts are shown and paid exactly as given, so the caller passes amounts that are already
// doubled; the flag itself reaches only a colour reward.
void HintCtrl::HintSignInitial(Message message, std::span<const ReceiveCtrl> rewards,
                               Message caption, bool doubled) {
    WriteTexts({caption, message});
    for (size_t i = 0; i < rewards.size(); ++i) {
        const ReceiveCtrl& reward = rewards[i];
        const bool isColor = reward.signType == SignType::Color;
        Image& image = *images.at(i);
        image.SetSprite(reward.IconSpr);
        // A pooled dialog may still carry the tint of an earlier colour reward, so other icons are
        // set back to white.
        image.SetColor(isColor ? reward.color : kWhite);
        Text& amount = NodeAt(image.node(), "Text").Get<Text>();
        amount.SetText(isColor ? InLanguage("Colour", "颜色") : Times(reward.Count));
        if (isColor) {
            Set_Color(GameManager::kSignInColor, doubled);
        } else {
            GameManager::Instance()->Pay(reward);
        }
    }
}

void HintCtrl::Set_Color(int shopColor, bool doubled) {
    GameManager& game = *GameManager::Instance();
    // Ownership is tested before UnlockColor sets it. An owned colour pays 1000 coins, or 2000
    // when doubled; a new one is unlocked, and doubling adds 1000 coins in place of a second copy.
    if (game.Get_ColorPrefs(shopColor)) {
        GiveCoins(GameManager::kColorWorth * (doubled ? 2 : 1));
        return;
    }
    game.UnlockColor(shopColor);
    HintManager::Instance()->ShowColor(shopColor, Message::Ok);
    if (doubled) GiveCoins(GameManager::kColorWorth);
    ShopManager::Refresh();
}

void HintCtrl::Start() {
    Btn->onClick.Subscribe([this] { CloseAfter(RetBtnonClick); });
    if (Btn_Hint) Btn_Hint->onClick.Subscribe([this] { CloseAfter(onClick); });
    if (Ret) Ret->onClick.Subscribe([this] { CloseAfter({}); });
}

void HintCtrl::Relink(const CopyMap& copies) {
    copies.Relink(Btn, Btn_Hint, Ret, texts, Icon, images);
}

void HintCtrl::WriteTexts(std::initializer_list<Message> messages) {
    size_t index = 0;
    for (const Message message : messages) {
        texts.at(index++)->SetText(HintManager::Instance()->TextOf(message));
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the callback may replace itself
void HintCtrl::CloseAfter(std::function<void()> callback) {
    // The callback runs while this dialog is still out of the pool, so a dialog of the same kind
    // that it opens is another instance, and the callbacks set there survive the clearing below.
    if (callback) callback();
    // The instance will be reused, and an old callback must not run for the next opener.
    onClick = RetBtnonClick = nullptr;
    HintManager::Instance()->Des_Obj(node());
}
