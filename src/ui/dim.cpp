/*
 * SetState turns the three veil states into targets for two animated values: alphaState fades the
 * canvas group, while dimOrDark blends the veil's colour between dimColor and darkColor. OnSetup
 * connects both to the node and registers them with UiMaster.
 */
#include "ui/dim.h"

#include "economy/file_manager.h"
#include "economy/game_manager.h"
#include "engine/widgets/graphic.h"

namespace Vellmark::Ui {
namespace {

constexpr float kFadeInSpeed = 16, kFadeOutSpeed = 8;

}  // namespace

void Dim::OnSetup(UiMaster& master) {
    master_ = &master;
    alphaState.Subscribe(node().Get<CanvasGroup>());
    Graphic* veil = node().FindInChildren<Graphic>();
    dimOrDark.Subscribe(
        [this, veil](float dark) { veil->SetColor(Lerp(dimColor, darkColor, dark)); });
    UiMaster::AddState(dimOrDark);
    UiMaster::AddState(alphaState);
}

void Dim::SetState(State state) {
    const bool clear = state == State::Clear;
    alphaState.speed = clear ? kFadeOutSpeed : kFadeInSpeed;
    alphaState.SetTargetBool(!clear);
    // Clear leaves the colour target alone, so a dark veil stays dark while it fades out instead
    // of drifting towards dimColor.
    if (!clear) dimOrDark.SetTargetBool(state == State::Dark);
    // A veil that fades in from nothing starts in its new colour.
    if (alphaState.current() == 0) dimOrDark.Snap();
}

void Dim::OnEnable() {
    const GameManager* game = GameManager::Instance();
    Load->SetActive(game && game->TemmporaryBool && !game->Preview);
}

void Dim::OnDisable() {
    if (master_) master_->fileManager->OnDimmerGone();
}

}  // namespace Vellmark::Ui
