#pragma once

#include <vector>

#include "engine/math/color.h"
#include "ui/ui_master.h"

class AudioSource;

namespace Vellmark::Ui {

// The loading screen: a row of tiles that change colour one by one, each with a note. Once the town
// is built it closes itself in three beats.
class LoadingUi final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    enum class State { Loading, LoadingDone, Done, Gone, ReallyGone };

    // A colour channel of a tile when it is lit, and when it is not.
    static constexpr float d = 0.55f, l = 0.15f;

    UpdateState openState{1};
    // All its children but the first and the last are tiles, each with a graphic; at least two.
    Node* logoContainer = nullptr;
    AudioSource* audioSource = nullptr;

    State state() const { return state_; }
    bool isLoading() const { return state_ < State::ReallyGone; }

    void StartLoading();
    void StopLoading();
    // Without the closing beats.
    void StopLoadingNow();

    void OnSetup(UiMaster& master) override;
    void Start() override;
    void Update() override;

private:
    int tileCount() const;
    Graphic& tile(int index) const;
    void ResetTiles();
    void Beat();
    void StepTile();
    static void LightNeighbourChannel(Color& color);
    void FlipChannel(float& channel);
    void TuneNote() const;
    void PlayNote(float pan) const;

    std::vector<Color> targetColors;
    int counter = 0;    // beats since the load began
    float timer = 0;    // a beat falls when it passes 1
    bool first = true;  // until the first load has closed
    int pitcher = 0;    // the note's step
    State state_ = State::Loading;
};

}  // namespace Vellmark::Ui
