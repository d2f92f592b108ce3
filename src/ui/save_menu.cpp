/*
 * Lists the saved towns as cards and moves between three states: closed, open, and one card in
 * focus. SetState only sets targets; the change of openState's target then calls OnOpenTarget,
 * which picks the speed, rebuilds the cards and sets the dimmer. Cards travel between activeCards
 * and cardPool and are not destroyed, so their pictures can be used again. After a rebuild
 * LateUpdate fills in the big pictures bit by bit. Clicked remembers the card in focusedCard, on
 * which the focus buttons then work, so it has to come before them.
 */
#include "ui/save_menu.h"

#include "economy/current_town.h"
#include "engine/app/display.h"
#include "engine/storage/files.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "ui/dim.h"
#include "ui/loading_ui.h"
#include "ui/save_card.h"
#include "ui/side_menu.h"
#include "world/text_save_system.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

using Axis = UpdateState::Axis;

constexpr float kClosedScale = 1.2f, kOutOfFocusScale = 0.9f, kOutOfFocusLift = 0.6f;
constexpr float kOpeningSpeed = 12, kClosingSpeed = 24;

CurrentTown& Town() {
    return *CurrentTown::Instance();
}

}  // namespace

void SaveMenu::OnStart(UiMaster&) {
    srcSaveCard->node().parent()->SetActive(false);
}

void SaveMenu::OnSetup(UiMaster&) {
    UiMaster::AddState(menuScaleState.SubscribeScale(*scaleAnim, Axis::XY));

    openState.Subscribe(*canvasGroup);
    openState.onTargetChange.Bind(*this, &SaveMenu::OnOpenTarget);
    UiMaster::AddState(openState);

    // This state drives only the Z scale of scaleAnim; XY belongs to menuScaleState, so the two do
    // not overwrite each other.
    focusCardState.Subscribe(*focusCanvasGroup)
        .SubscribeScale(*scaleAnim, Axis::Z, 1, kOutOfFocusLift)
        .SubscribeScale(*focusScaleAnim, Axis::XY, kClosedScale, 1);
    UiMaster::AddState(focusCardState);
}

void SaveMenu::SetState(State state) {
    // Focus leaves the open target alone, so the browser stays open behind the focused card and is
    // not rebuilt on the way back.
    if (state != State::Focus) openState.SetTargetBool(state == State::Open);
    focusCardState.SetTargetBool(state == State::Focus);
    menuScaleState.SetTarget(state == State::Closed ? kClosedScale
                             : state == State::Open ? 1
                                                    : kOutOfFocusScale);
}

void SaveMenu::OnOpenTarget(float target) {
    const bool opening = target == 1;
    openState.speed = opening ? kOpeningSpeed : kClosingSpeed;
    // Reopened halfway through closing, say at 0.4, the menu keeps the cards it has.
    if (opening && openState.current() == 0) RebuildCards();
    // A load waits for the dark veil, and would wait for ever if that were lifted now.
    if (!master->loadingUi->isLoading()) {
        master->dim->SetState(opening ? Dim::State::Dim : Dim::State::Clear);
    }
}

void SaveMenu::RebuildCards() {
    while (activeCards->childCount() > 0) activeCards->lastChild().SetParent(*cardPool);
    // Saved before the folder is listed, so that the list can hold what this writes.
    SaveCurrent();
    for (const TownFolder::Town& town : Town().folder.List()) {
        SaveCard& card = AddCard(town);
        // Each card is added at the end, and the open town's then moves to the front.
        if (Town().Is(town.name)) card.node().SetSiblingIndex(0);
    }
    // At -1 the next LateUpdate scrolls to the top before the pictures are decoded.
    fileIndex = -1;
    SetEnabled(true);
}

SaveCard& SaveMenu::AddCard(const TownFolder::Town& town) {
    SaveCard& card = TakeCard(town.name);
    card.node().SetParent(*activeCards);
    card.Show(town.record, town.path);
    return card;
}

// The card that showed this file before still has its picture. A card made here is not set up:
// only the cards there at the screen's set-up move and sound when pressed, and the one such card is
// the template, which is never shown. So every card shown keeps still and silent alike.
SaveCard& SaveMenu::TakeCard(const std::string& name) {
    // Nodes bear their file's name, so a pooled card can be found by it. Failing that, some other
    // pooled card is taken over, and Show replaces what it held.
    if (const Node* former = cardPool->Find(name)) return former->Get<SaveCard>();
    if (cardPool->childCount() > 0) return cardPool->lastChild().Get<SaveCard>();
    return Instantiate(*srcSaveCard, *cardPool);
}

void SaveMenu::LateUpdate() {
    // With three cards the index runs from -1 to 3: one frame scrolls, three decode, and the fifth
    // switches this off. With no cards the second frame does.
    if (fileIndex >= activeCards->childCount()) return SetEnabled(false);
    if (fileIndex < 0) {
        ScrollView& view = *node().FindInChildren<ScrollView>();
        view.SetVerticalNormalizedPosition(1);
        view.StopMovement();
    } else {
        activeCards->child(fileIndex).Get<SaveCard>().SetupCard();
    }
    ++fileIndex;
}

void SaveMenu::Clicked(SaveCard& card) {
    focusedCard = &card;
    const SaveCard::Press press = card.lastPress();
    if (press == SaveCard::Press::Focus) Focus(card);
    if (press == SaveCard::Press::Click) Load(card);
}

void SaveMenu::Focus(SaveCard& card) {
    SetState(State::Focus);
    // The card may not have had its turn in LateUpdate yet, and bigTexture is read just below.
    card.SetupCard();
    focusInputField->SetText(TextSaveSystem::GetSpacedString(card.saveData->saveString));
    focusedImage->SetTexture(card.bigTexture);
}

void SaveMenu::Load(const SaveCard& card) {
    // The open town is not read again; the browser merely closes.
    const bool isOpen = Town().Is(card.node().name());
    if (isOpen || Town().Open(card.filePath, CurrentTown::Unfiled::WriteIfBlocks)) Close();
}

void SaveMenu::Button_Focus_Load() {
    Load(*focusedCard);
}

void SaveMenu::Button_Focus_CopyToClipboard() const {
    Display::Instance()->SetClipboard(focusedCard->saveData->saveString);
}

void SaveMenu::Button_Focus_Duplicate() {
    const std::string name = Town().GetUniqueSaveName();
    if (Town().folder.Write(name, *focusedCard->saveData)) {
        // The copy shares the focused card's record, and gets a card only once its file is
        // written. Open does not rebuild the list from here, so the card is added by hand.
        SaveCard& copy = AddCard(
            {.name = name, .path = Files::dataFolder() / name, .record = focusedCard->saveData});
        copy.node().SetSiblingIndex(focusedCard->node().siblingIndex() + 1);
        // LateUpdate may already have switched itself off, and would then miss this card.
        copy.SetupCard();
    }
    Open();
}

void SaveMenu::Button_Focus_Delete_Full() {
    // The card goes back to the pool for another town, and stays listed if the file could not be
    // deleted.
    if (Town().Delete(focusedCard->node().name())) focusedCard->node().SetParent(*cardPool);
    Open();
}

void SaveMenu::Button_SideCancel(const BaseButton& button) {
    // The end of a drag is not taken for a click.
    if (button.eventData.dragging) return;
    Close();
    master->sideMenu->Open();
}

bool SaveMenu::SaveCurrent() const {
    return Town().Save(CurrentTown::Unfiled::WriteIfBlocks);
}

void SaveMenu::StartNew() const {
    Town().AdoptUnnamed();
}

void SaveMenu::NewButton() const {
    master->worldMaster->New();
    StartNew();
}

}  // namespace Vellmark::Ui
