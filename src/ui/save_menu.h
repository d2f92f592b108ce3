#pragma once

#include <string>

#include "economy/town_folder.h"
#include "ui/ui_master.h"
#include "world/settings_data.h"

class RawImage;
class Text;

namespace Vellmark::Ui {

class BaseButton;
class SaveCard;

// The town browser: a card for every town file, the open town's first. A click loads a town; a
// right click or a long press brings it into a view of its own, to copy, duplicate or delete.
// CurrentTown keeps the open town's name and does the saving.
class SaveMenu final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    enum class State : uint8_t { Closed, Open, Focus };

    UiMaster* master = nullptr;
    SaveCard* srcSaveCard = nullptr;  // the template; its parent is switched off
    Node* activeCards = nullptr;      // lays out as many cards as it is given
    Node* cardPool = nullptr;
    Node* scaleAnim = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RawImage* focusedImage = nullptr;
    CanvasGroup* focusCanvasGroup = nullptr;
    Node* focusScaleAnim = nullptr;
    Text* focusInputField = nullptr;  // shows the town's code
    // Never stored. The palette keeps its colour here.
    SettingsData settingsData;

    SaveCard* focusedCard = nullptr;
    UpdateState openState, focusCardState;
    UpdateState menuScaleState{1.2f};

    void SetState(State state);
    void Open() { SetState(State::Open); }
    void Close() { SetState(State::Closed); }
    void Toggle() { SetState(openState.targetBool() ? State::Closed : State::Open); }

    void Clicked(SaveCard& card);
    void CancelFocusClicked() { Open(); }
    void Button_Focus_Load();
    void Button_Focus_CopyToClipboard() const;
    void Button_Focus_Duplicate();
    void Button_Focus_Delete_Full();
    // Back to the side menu.
    void Button_SideCancel(const BaseButton& button);

    // The browser stays open when the town cannot be read or the present one cannot be saved.
    void Load(const SaveCard& card);
    // False when the town has changes that could not be written.
    bool SaveCurrent() const;
    // Forgets the open town's name.
    void StartNew() const;
    void NewButton() const;

    void OnStart(UiMaster& master) override;
    void OnSetup(UiMaster& master) override;
    // Decodes one big picture a frame, and then switches itself off.
    void LateUpdate() override;

private:
    void OnOpenTarget(float target);
    void RebuildCards();
    SaveCard& AddCard(const TownFolder::Town& town);
    SaveCard& TakeCard(const std::string& name);
    void Focus(SaveCard& card);

    int fileIndex = -1;
};

}  // namespace Vellmark::Ui
