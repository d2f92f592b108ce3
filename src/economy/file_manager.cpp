/*
 * Runs the saved-town panel, picks the town at start and leads through making a new one, leaving
 * the reading and writing of towns to CurrentTown. Where a question or a video is needed, the rest
 * of the work waits in the callback handed over. A new town goes from AskNewTown through Set_New
 * to OnDimmerGone, with New_Bool marking that the last step is due. For the panel, MakeSlots must
 * come before ShowCards, which deals pooled cards to the slots there are.
 */
#include "economy/file_manager.h"

#include <algorithm>
#include <utility>

#include "economy/android_ad_lib.h"
#include "economy/btn_manager.h"
#include "economy/current_town.h"
#include "economy/game_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/hint_manager.h"
#include "economy/object_pool.h"
#include "economy/panel_ctrl.h"
#include "economy/town_card.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/dim.h"
#include "ui/loading_ui.h"
#include "ui/save_menu.h"
#include "world/world_master.h"

using namespace Vellmark::Ui;
using Unfiled = CurrentTown::Unfiled;

namespace {

CurrentTown& Town() {
    return *CurrentTown::Instance();
}

// Opening a town counts as reaching its block count.
void PayMilestone() {
    BtnManager::Instance()->Set_Building(GameManager::Instance()->Current_Building_Quantity);
}

}  // namespace

// The first town, and saving ----------------------------------------------------------------------

void FileManager::LoadOrCreateSettingsData() {
    Town().LoadOrCreateSettings();
}

// No stored name gives the default town, even if files exist. A name that fails to open gives the
// choice of the listed towns, or the default town when there are none.
void FileManager::OnStart() {
    CurrentTown& town = Town();
    const std::optional<std::string> lastSave = town.settingsData.lastSave;
    const bool listed = lastSave && town.folder.Holds(*lastSave);
    if (listed && town.Open(Files::dataFolder() / *lastSave, Unfiled::Skip)) {
        PayMilestone();
    } else if (lastSave && !town.folder.List().empty()) {
        OfferTownsInTheDark();
    } else {
        LoadDefaultTown();
    }
}

void FileManager::LoadDefaultTown() {
    Vellmark::WorldMaster& world = *master->worldMaster;
    const Vellmark::SaveData& record = world.defaultSaveData->defaultSaveData;
    world.Load(record);
    world.SetDirty();
    Town().AdoptUnnamed();
    GameManager::Instance()->Current_Building_Quantity = std::ssize(record.voxels);
    PayMilestone();
}

// No world is loaded here, so CurrentTown::exists stays false, and closing the panel without a
// pick makes OnDisable load the default town.
void FileManager::OfferTownsInTheDark() {
    Town().AdoptUnnamed();
    PanelCtrl::Instance()->AddSetFrame(Panel::Towns);
    Open();
    master->loadingUi->StopLoadingNow();
    master->dim->SetState(Dim::State::Dark);
}

// With no file and no free slot, a save asked for by the player returns false although nothing
// failed: the write is left to the callbacks, after the video, the new slot and a second question.
// Set_New stops on that false.
bool FileManager::SaveCurrent(bool askedByPlayer) {
    CurrentTown& town = Town();
    if (!askedByPlayer) return town.Save(Unfiled::WriteIfSlotFree);
    if (GameManager::Instance()->Preview) return true;

    if (!town.hasFile() && !town.slotFree()) {
        OfferSlot([this] {
            HintManager::Instance()->Ask(Message::AskSave, Message::DontSave, Message::Save,
                                         [this] { WriteAndTell(); });
        });
        return false;
    }
    return WriteAndTell();
}

// Marked dirty first, as Save passes over an unchanged town and the notice would then tell of a
// write that never was. Save shows its own notice on failure.
bool FileManager::WriteAndTell() {
    master->worldMaster->SetDirty();
    if (!Town().Save(Unfiled::Write)) return false;
    HintManager::Instance()->Notify(Message::Saved);
    return true;
}

void FileManager::SaveSettings() {
    Town().SaveSettings();
}

// The slot is added before `then` runs, since `then` may test slotFree again, as Set_New(true)
// does through SaveCurrent.
void FileManager::OfferSlot(std::function<void()> then) {
    const auto grant = [then = std::move(then)] {
        GameManager::Instance()->Set_CardSlot(1);
        then();
    };
    HintManager::Instance()->Ask(Message::SlotsFull, Message::Cancel, Message::Yes,
                                 [grant] { AndroidAdLib::WatchVideo(grant); });
}

// A new town --------------------------------------------------------------------------------------

void FileManager::AskNewTown() {
    if (GameManager::Instance()->Preview) return Set_New(false);

    const auto saveFirst = [this] {
        if (Town().slotFree()) return Set_New(true);
        OfferSlot([this] { Set_New(true); });
    };
    HintManager::Instance()
        ->Ask(Message::AskSave, Message::DontSave, Message::Save, saveFirst)
        .RetBtnonClick = [this] { Set_New(false); };
}

// AdoptUnnamed clears both the name and New_Bool, so they are set after the switch to the new
// town.
void FileManager::Set_New(bool saveFirst) {
    if (saveFirst && !SaveCurrent(true)) return;
    master->saveMenu->NewButton();
    Town().PromiseName();
    GameManager::Instance()->New_Bool = true;
}

void FileManager::OnDimmerGone() {
    if (!std::exchange(GameManager::Instance()->New_Bool, false)) return;
    master->worldMaster->SetDirty();
    // Skip writes the new town only if it was promised the first town's name and a slot is free.
    // With another promised name, Save returns true without a write, and the cards are still dealt
    // anew.
    if (Town().Save(Unfiled::Skip) && running()) ShowCards();
}

// The panel ---------------------------------------------------------------------------------------

void FileManager::OnSetup(UiMaster&) {
    UiMaster::AddState(menuScaleState.SubscribeScale(*scaleAnim, UpdateState::Axis::XY));
    UiMaster::AddState(focusCardState.SubscribeScale(*scaleAnim, UpdateState::Axis::Z, 1, 0.6f));
}

// Closed is 1.2, the member's starting value, so the first opening takes the menu from 1.2 to 1,
// and focus takes it on to 0.9.
void FileManager::SetState(State state) {
    focusCardState.SetTargetBool(state == State::Focus);
    menuScaleState.SetTarget(state == State::Closed ? 1.2f : state == State::Open ? 1 : 0.9f);
}

void FileManager::Start() {
    PanelCtrl::Closes(*Return_Btn, Panel::Towns);
}

void FileManager::OnEnable() {
    MakeSlots();
    ShowCards();
}

void FileManager::OnDisable() {
    Close();
    // The player was to pick the first town, and has not.
    if (!Town().exists()) LoadDefaultTown();
}

void FileManager::Clicked(TownCard& card) {
    CurrentTown& town = Town();
    if (card.lastPress() == SaveCard::Press::Focus) {
        town.LeaveSampleMode();
        SetState(State::Focus);
        return;
    }
    if (town.Is(card.node().name())) {
        town.LeaveSampleMode();
        HintManager::Instance()->NotifyIfAlone(Message::AlreadyOpen);
    } else if (town.Open(card.filePath, Unfiled::WriteIfSlotFree)) {
        PayMilestone();
    }
    // The panel closes even if the chosen town could not be opened. The present one then stays, or
    // OnDisable loads the default town if there is none yet.
    PanelCtrl::Instance()->RemoveSetFrame(Panel::Towns);
}

void FileManager::Button_Focus_Delete_Full(const TownCard& card) {
    if (Town().Is(card.node().name())) {
        HintManager::Instance()->Notify(Message::CannotDeleteOpenTown);
        return;
    }
    Town().Delete(card.node().name());
    Open();
    ShowCards();
}

Node& FileManager::MakeInGrid(const std::string& templateName) {
    Node& made = ObjectPool::GetInstance().GetObj(templateName, *activeCards);
    made.CollectInChildren(managers);
    return made;
}

// Only adds: with 2 slots made and 4 allowed, CardSlot_2 and CardSlot_3 follow. The button is made
// once and moved behind them each time.
void FileManager::MakeSlots() {
    while (std::ssize(Cardslots) < GameManager::Instance()->CardSlot()) {
        Node& slot = MakeInGrid("CardSlot");
        slot.SetName("CardSlot_" + std::to_string(Cardslots.size()));
        Cardslots.push_back(&slot);
    }
    if (!Cards) {
        Cards = &MakeInGrid("AddCards").Get<Button>();
        Cards->onClick.Bind(*this, &FileManager::WatchForSlot);
    }
    Cards->node().SetSiblingIndex(activeCards->childCount() - 1);
}

void FileManager::WatchForSlot() {
    AndroidAdLib::WatchVideo([this] {
        GameManager::Instance()->Set_CardSlot(1);
        MakeSlots();
        ShowCards();
    });
}

void FileManager::ShowCards() {
    // CardFor searches the pool alone, so a card left in its slot would be made a second time.
    for (TownCard* card : cards_) card->node().SetParent(*cardPool);

    std::vector<TownFolder::Town> towns = Town().folder.List();
    const auto isOpen = [](const TownFolder::Town& town) { return Town().Is(town.name); };
    // The open town goes first so that it gets a slot even when files outnumber slots: A, B and C
    // with C open and two slots shows C and A.
    std::stable_partition(towns.begin(), towns.end(), isOpen);
    for (size_t i = 0; i < std::min(towns.size(), Cardslots.size()); ++i) {
        TownCard& card = CardFor(towns[i].name);
        card.node().SetParent(*Cardslots[i]);
        card.Show(towns[i].record, towns[i].path);
        card.Set_Name();
        card.openMark->SetActive(isOpen(towns[i]));
        const SpritePtr& latestPicture = GameManager::Instance()->Hint;
        if (isOpen(towns[i]) && latestPicture) card.image->SetSprite(latestPicture);
    }
}

// A card made here takes part in no set-up, as no interface object copied from a template does: it
// neither moves nor sounds when pressed, and its outline does not follow the browser's focus.
TownCard& FileManager::CardFor(const std::string& fileName) {
    if (const Node* known = cardPool->Find(fileName)) return known->Get<TownCard>();
    TownCard& card = Instantiate(*srcSaveCard, *cardPool);
    cards_.push_back(&card);
    managers.push_back(&card);
    return card;
}
