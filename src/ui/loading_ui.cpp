/*
 * Update turns time into beats, and Beat runs the state machine that lights tiles, plays notes and
 * closes the screen. StopLoading only asks for the end: the following beats go through
 * LoadingDone, Done and Gone, and the last calls StopLoadingNow. Beats change targetColors, while
 * Update eases the visible tiles towards them every frame.
 */
#include "ui/loading_ui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/gfx/camera.h"
#include "engine/math/random.h"
#include "engine/widgets/graphic.h"
#include "input/focus.h"
#include "ui/dim.h"
#include "ui/save_menu.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

constexpr float kBeatsPerSecond = 6;
constexpr float kColorSpeed = 8;
// How long the finished logo stays, in beats; twice that the first time.
constexpr float kClosingPause = 6;
constexpr float kClosingPan = 0.5f;
constexpr Color kUnlit{float3(LoadingUi::l), 1};
constexpr Color kFinished{0.6f, 0.6f, 0.6f, 1};

// The tune wanders by steps of three between these, and closes with a leap towards the middle.
constexpr int kLowPitcher = 2, kHighPitcher = 25, kWanderStep = 3;
constexpr int kMiddlePitcher = 10, kClosingLeap = 8;

}  // namespace

void LoadingUi::OnSetup(UiMaster& master) {
    openState.Subscribe(node().Get<CanvasGroup>());
    // Follows the target rather than the fading value, so the veil changes as soon as a load
    // starts or ends.
    openState.SubscribeToTarget([&master](float target) {
        // Deleting the open town loads an empty one behind the browser, which stays open.
        const bool browsing = master.saveMenu->openState.targetBool();
        const Dim::State afterwards = browsing ? Dim::State::Dim : Dim::State::Clear;
        master.dim->SetState(target > 0 ? Dim::State::Dark : afterwards);
    });
    // The world's camera and focus rest only while the screen fully covers them, and return with
    // the first step of the fade-out.
    openState.Subscribe([focus = master.worldMaster->focus](float open) {
        focus->SetEnabled(open < 1);
        focus->cam->SetEnabled(open < 1);
    });
    UiMaster::AddState(openState);
}

void LoadingUi::Start() {
    ResetTiles();
    // The first beat falls when the timer passes 1, so starting at -1 delays it to two beats, a
    // third of a second.
    timer = -1;
}

void LoadingUi::StartLoading() {
    openState.SetTarget(1);
    counter = pitcher = 0;
    timer = 0;
    state_ = State::Loading;
    ResetTiles();
}

void LoadingUi::StopLoading() {
    // Only a running load can be asked to finish; a repeated call does not restart the closing
    // beats.
    if (state_ == State::Loading) state_ = State::LoadingDone;
}

void LoadingUi::StopLoadingNow() {
    state_ = State::ReallyGone;
    openState.SetTarget(0);
}

int LoadingUi::tileCount() const {
    return logoContainer->childCount() - 2;
}

Graphic& LoadingUi::tile(int index) const {
    // Skips the first child, which is not a tile.
    return logoContainer->child(index + 1).Get<Graphic>();
}

void LoadingUi::ResetTiles() {
    // Target and visible colour are both reset, or tiles would fade over from the last load's
    // finished colour.
    targetColors.assign(tileCount(), kUnlit);
    for (int i = 0; i < tileCount(); ++i) tile(i).SetColor(kUnlit);
}

void LoadingUi::Update() {
    timer += Time::deltaTime() * kBeatsPerSecond;
    // At most one beat falls per frame; after a long frame the surplus stays in the timer and
    // later frames catch up.
    if (timer > 1) {
        timer -= 1;
        Beat();
        ++counter;
    }
    // The share of the colour gap that remains after this frame. Being exponential, it makes the
    // easing independent of frame rate: two short frames leave as much as one of their combined
    // length.
    const float left = std::exp(-Time::deltaTime() * kColorSpeed);
    for (int i = 0; i < tileCount(); ++i) {
        tile(i).SetColor(Lerp(targetColors[i], tile(i).color(), left));
    }
}

void LoadingUi::Beat() {
    switch (state_) {
        case State::Loading: return StepTile();
        case State::LoadingDone:
            StepTile();
            // The first load plays both full passes however fast it is: with 5 tiles, Done is set
            // no earlier than the beat with counter 10. Later loads need just one more tile.
            if (!first || counter >= 2 * tileCount()) state_ = State::Done;
            return;
        case State::Done:
            PlayNote(kClosingPan);
            std::ranges::fill(targetColors, kFinished);
            // Pushes the timer to about -6, or -12 the first time, so the closing note waits until
            // it has climbed past 1 again.
            timer -= std::exchange(first, false) ? 2 * kClosingPause : kClosingPause;
            state_ = State::Gone;
            return;
        case State::Gone:
            // Leaps towards the middle from either side: 10 goes to 18, 11 to 3.
            pitcher += pitcher <= kMiddlePitcher ? kClosingLeap : -kClosingLeap;
            TuneNote();
            PlayNote(kClosingPan);
            return StopLoadingNow();
        case State::ReallyGone: return;
    }
}

// The first pass over the tiles lights one channel of each and the second another, while the tune
// climbs. From then on channels go on and off at random.
void LoadingUi::StepTile() {
    // With 5 tiles, counter 7 is tile 2 in pass 1.
    const int index = counter % tileCount();
    const int pass = counter / tileCount();
    Color& color = targetColors[index];
    if (pass == 0) color[Random::Range(0, 3)] = d;
    if (pass == 1) LightNeighbourChannel(color);
    if (pass < 2) {
        ++pitcher;
    } else {
        FlipChannel(color[Random::Range(0, 3)]);
    }
    TuneNote();
    // The division is why there must be at least two tiles.
    PlayNote(static_cast<float>(index) / static_cast<float>(tileCount() - 1));
}

void LoadingUi::LightNeighbourChannel(Color& color) {
    // Exact comparison works because target channels are assigned d itself, never a blended value.
    const int lit = color.r == d ? 0 : color.g == d ? 1 : 2;
    // Adding 1 or 2 modulo 3 cannot land on the lit channel: from 2 it gives 0 or 1.
    color[(lit + (Random::value() < 0.5f ? 1 : 2)) % 3] = d;
}

void LoadingUi::FlipChannel(float& channel) {
    // A channel normally flips, but at the ends of the range the tune decides: at 2 or below it
    // lights, above 25 it goes dark. So 3 can fall to 0 and 25 climb to 28, but no further.
    const bool lights = channel == d ? pitcher <= kLowPitcher : pitcher <= kHighPitcher;
    channel = lights ? d : l;
    pitcher += lights ? kWanderStep : -kWanderStep;
}

void LoadingUi::TuneNote() const {
    // Step 7 gives 0.3 + 0.7 = 1, the clip's own pitch at normal speed; slow motion lowers every
    // note.
    audioSource->pitch = Time::timeScale() * (0.3f + 0.1f * static_cast<float>(pitcher));
}

void LoadingUi::PlayNote(float pan) const {
    audioSource->stereoPan = pan;
    if (GameManager::Instance()->Sound() == 0) audioSource->Play();
}

}  // namespace Vellmark::Ui
