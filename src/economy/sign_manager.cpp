/*
 * Draws the sign-in days and hands out the reward of the current one. Reward() is the index of the
 * current day and RewardCollection() is 1 once that day is claimed; drawing and claiming both go
 * by these two. A claim, plain or doubled after a video, first passes MayClaim, then gives the
 * reward, sets the flag and redraws.
 */
#include "economy/sign_manager.h"

#include "economy/android_ad_lib.h"
#include "economy/game_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/hint_manager.h"
#include "economy/panel_ctrl.h"
#include "economy/shop_manager.h"
#include "economy/widget_paths.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

void SignManager::OnEnable() {
    Hint->SetSprite(GameManager::Language() == language::English ? HintE_Spr : HintC_Spr);
    Initial();
}

void SignManager::Start() {
    PanelCtrl::Closes(*Return_Btn, Panel::SignIn);
    Receive_Btn->onClick.Subscribe([this] {
        if (MayClaim()) Claim(false);
    });
    Double_Btn->onClick.Subscribe([this] {
        if (MayClaim()) ClaimAfterVideo();
    });
}

void SignManager::Initial() {
    GameManager& game = *GameManager::Instance();
    // The daily check comes first because it may change the day and the flag read below.
    game.Set_Collection();
    ShopManager::Refresh();
    Cion_Text->SetText(std::to_string(game.Cion()));

    // With Reward() at 2 and today unclaimed, days 0 and 1 are drawn as claimed and the mark goes
    // to day 2. Once today is claimed the count is 3, so day 2 is drawn as claimed too and no day
    // gets the mark.
    const int claimedDays = game.Reward() + (game.RewardCollection() == 1);
    todayMark->SetActive(false);
    for (int day = 0; day < std::ssize(Receives); ++day) {
        DrawDay(*Receives[day], game.receiveCtrls.at(day), day < claimedDays);
        if (day == game.Reward() && day == claimedDays) {
            todayMark->SetParent(Receives[day]->node());
            todayMark->SetActive(true);
        }
    }
}

void SignManager::DrawDay(Image& slot, std::span<const ReceiveCtrl> rewards, bool claimed) const {
    for (size_t i = 0; i < rewards.size(); ++i) {
        const ReceiveCtrl& reward = rewards[i];
        // A lone reward sits directly in the slot; several sit under children named by their
        // index.
        const Node& holder =
            rewards.size() == 1 ? slot.node() : NodeAt(slot.node(), std::to_string(i));
        Image& icon = NodeAt(holder, "Image").Get<Image>();
        Text& amount = NodeAt(holder, "Text").Get<Text>();
        const bool isColor = reward.signType == SignType::Color;
        icon.SetSprite(reward.IconSpr);
        if (isColor) icon.SetColor(reward.color);
        amount.SetText(isColor ? "" : Times(reward.Count));
        if (claimed) {
            slot.SetSprite(reward.Spr);
            amount.SetColor(colors);
        }
    }
}

bool SignManager::MayClaim() {
    const GameManager& game = *GameManager::Instance();
    const bool claimed = game.RewardCollection() == 1;
    const bool over = game.Reward() >= std::ssize(game.receiveCtrls);
    if (!claimed && !over) return true;
    // When today is claimed and the days are also over, the player hears of the claim.
    HintManager::Instance()->Notify(claimed ? Message::AlreadyClaimed : Message::SignInOver);
    return false;
}

void SignManager::ClaimAfterVideo() {
    const GameManager& game = *GameManager::Instance();
    // The day is copied when the video is requested, while game is a reference, so the handler
    // compares the day of the request with the day at its end.
    AndroidAdLib::WatchVideo([this, &game, day = game.Reward()] {
        // The day may have been claimed plainly meanwhile.
        if (game.Reward() == day && game.RewardCollection() != 1) Claim(true);
    });
}

void SignManager::Claim(bool doubled) {
    GameManager& game = *GameManager::Instance();
    // A copy, so that doubling does not alter the reward table.
    std::vector<ReceiveCtrl> rewards = game.receiveCtrls.at(game.Reward());
    for (ReceiveCtrl& reward : rewards) reward.Count *= doubled ? 2 : 1;

    HintManager& hints = *HintManager::Instance();
    if (rewards.size() == 1) {
        hints.Give(Message::Received, rewards.front().signType, rewards.front().Count);
    } else {
        hints.Set_Obj(FrameType::HintSign, false)
            ->HintSignInitial(Message::Received, rewards, Message::Ok, doubled);
    }
    // The flag must be set before Initial, or the day would be drawn as still open.
    game.Set_RewardCollection();
    Initial();
}
