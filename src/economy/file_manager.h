#pragma once

#include "economy/language_manager.h"
#include "ui/ui_master.h"
#include "ui/update_state.h"

class Button;
class TownCard;

// The saved-town panel: a card for each town, as far as the save slots go. It also chooses the
// first town and leads through starting a new one. CurrentTown does the saving and loading.
class FileManager final : public LanguageManager, public Vellmark::Ui::UiMaster::IUiSetup {
public:
    enum class State : uint8_t { Closed, Open, Focus };

    Vellmark::Ui::UiMaster* master = nullptr;
    Button* Return_Btn = nullptr;
    Node* scaleAnim = nullptr;
    Node* cardPool = nullptr;     // the cards not shown
    Node* activeCards = nullptr;  // the slots, and last the button that adds one
    TownCard* srcSaveCard = nullptr;

    std::vector<Node*> Cardslots;
    // What it has made that has texts, for a language switch to rewrite.
    std::vector<LanguageManager*> managers;
    Vellmark::Ui::UpdateState focusCardState;
    Vellmark::Ui::UpdateState menuScaleState{1.2f};

    void LoadOrCreateSettingsData();
    // Loads the first town, or lets the player pick one.
    void OnStart();
    // False when the town should have been written and was not.
    bool SaveCurrent(bool askedByPlayer);
    void SaveSettings();

    void SetState(State state);
    void Open() { SetState(State::Open); }
    void Close() { SetState(State::Closed); }

    void Clicked(TownCard& card);
    void Button_Focus_Delete_Full(const TownCard& card);

    // The side menu's New button.
    void AskNewTown();
    // The dimmer's node has been deactivated.
    void OnDimmerGone();

    void OnStart(Vellmark::Ui::UiMaster&) override {}
    void OnSetup(Vellmark::Ui::UiMaster& uiMaster) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadDefaultTown();
    void OfferTownsInTheDark();
    bool WriteAndTell();
    void Set_New(bool saveFirst);
    // Offers a slot for a video, and goes on once it is granted.
    void OfferSlot(std::function<void()> then);

    Node& MakeInGrid(const std::string& templateName);
    void MakeSlots();
    void WatchForSlot();
    void ShowCards();
    TownCard& CardFor(const std::string& fileName);

    Button* Cards = nullptr;  // adds a slot
    std::vector<TownCard*> cards_;
};
