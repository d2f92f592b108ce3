/*
 * Drives one gallery card through preview, unlocking and going to the town. ShowSample gives the
 * card its number and record; from then on the number forms the unlock key and decides whether a
 * preview is free, while the block count decides the price. The unlock state lives in the
 * preferences, and Set_Bool mirrors it as of the last Set_Text. The main button reads that mirror
 * to choose between going, unlocking and getting more shells.
 */
#include "economy/shell_managwe.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/android_ad_lib.h"
#include "economy/btn_manager.h"
#include "economy/current_town.h"
#include "economy/game_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/hint_manager.h"
#include "economy/panel_ctrl.h"
#include "economy/shop_manager.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

void ShellManagwe::ShowSample(int number, const std::filesystem::path& file,
                              Vellmark::SaveData record) {
    // The number and the record must be in place before Set_Text, which builds the key from the
    // one and the price from the other.
    TransId = number;
    Show(std::make_shared<const Vellmark::SaveData>(std::move(record)), file);
    Set_Text();
}

void ShellManagwe::Set_Text() {
    Set_Language();
    Set_Bool = Preferences::GetInt(unlockKey()) == 1;
    priceIcon->SetActive(!Set_Bool);
    Hint_Text->SetText(Set_Bool
                           ? InLanguage("Go", "前往")
                           : fmt::format("<color=yellow>X{}</color>  <size=30>{}</size>",
                                         Set_Shells(blockCount()), InLanguage("Unlock", "解锁")));
}

int ShellManagwe::Set_Shells(int blockCount) {
    // Only an exact count is listed: 700 blocks cost 5 shells, but 701 are not in the table and
    // cost 999.
    const auto listed = std::ranges::find(kSampleTownPrices, blockCount, &SampleTownPrice::blocks);
    return listed == kSampleTownPrices.end() ? kUnlistedTownPrice : listed->shells;
}

void ShellManagwe::Start() {
    Set_Btn->onClick.Bind(*this, &ShellManagwe::UnlockOrGo);
    Preview_Btn->onClick.Bind(*this, &ShellManagwe::AskPreview);
}

void ShellManagwe::Relink(const CopyMap& copies) {
    SaveCard::Relink(copies);
    copies.Relink(Hint_Text, priceIcon, Set_Btn, Preview_Btn);
}

int ShellManagwe::blockCount() const {
    return std::ssize(saveData->voxels);
}

std::string ShellManagwe::unlockKey() const {
    return fmt::format("Shell{}", TransId);
}

void ShellManagwe::UnlockOrGo() {
    HintManager& hints = *HintManager::Instance();
    if (Set_Bool) {
        // The dialogs only ask; shells are spent and towns opened in the handlers they are given.
        hints.Ask(Message::AskGoToTown, Message::Cancel, Message::Go, [this] { Go(); });
    } else if (GameManager::Instance()->Shell() >= Set_Shells(blockCount())) {
        hints.Ask(Message::AskUnlockTown, Message::Cancel, Message::Unlock, [this] { Unlock(); });
    } else {
        hints.Ask(Message::TooFewShells, Message::NotNow, Message::GetShells,
                  [] { ShopManager::Instance()->Set_Toggle(ShopManager::kCoinTab); });
    }
}

void ShellManagwe::Unlock() {
    // Set_Shell takes a change, so the price goes in negated. The flag must be stored before the
    // refresh, since that makes the shop's cards read it again and turn the price into "Go".
    GameManager::Instance()->Set_Shell(-Set_Shells(blockCount()));
    Preferences::SetInt(unlockKey(), 1);
    ShopManager::Refresh();
    Report("JieSuoDangQianChangJing");
}

void ShellManagwe::Go() {
    CurrentTown& town = *CurrentTown::Instance();
    if (town.Is(node().name())) {
        // The count stays the town's own. The sample's count would leave out the blocks built on it
        // since, and let the limit be passed by as many.
        town.StayInSample();
        HintManager::Instance()->Notify(Message::AlreadyOpen);
    } else if (town.OpenSample(filePath)) {
        PanelCtrl::Instance()->RemoveSetFrame(Panel::Shop);
        Report("QianWangDangQianChangJing");
    } else {
        // The town did not open, so the shop stays up and the block count is left alone.
        return;
    }
    BtnManager::Instance()->Set_Building(GameManager::Instance()->Current_Building_Quantity);
}

void ShellManagwe::AskPreview() {
    // Numbers up to 11 start at once; 12 is the first to ask for a video.
    if (TransId < kFreePreviews) return StartPreview();
    HintCtrl& dialog = *HintManager::Instance()->Set_Obj(FrameType::ShopHint, false);
    dialog.ShopHintInitial(Message::AskPreviewVideo, Message::Cancel, Message::Yes);
    dialog.onClick = [this] { AndroidAdLib::WatchVideo([this] { StartPreview(); }); };
}

void ShellManagwe::StartPreview() {
    CurrentTown& town = *CurrentTown::Instance();
    // Asked before Preview runs, as the answer is about the town that was open when the player
    // pressed the button.
    const bool open = town.Is(node().name());
    if (!town.Preview(filePath)) return;
    AndroidAdLib::GameFull("YuLan");
    if (open) HintManager::Instance()->NotifyIfAlone(Message::AlreadyOpen);
    PanelCtrl::Instance()->RemoveSetFrame(Panel::Shop);
}

void ShellManagwe::Report(const std::string& eventName) const {
    AndroidAdLib::GameFull(eventName);
    AndroidAdLib::GameFull(fmt::format("{}{}{}", eventName, node().name(), blockCount()));
}
