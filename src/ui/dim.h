#pragma once

#include "engine/math/color.h"
#include "ui/ui_master.h"

namespace Vellmark::Ui {

// The veil over the world: soft behind the town browser, dark during a load. Its node carries a
// canvas group, and is active only while the veil shows.
class Dim final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    enum class State { Clear, Dim, Dark };

    UpdateState alphaState{1};
    UpdateState dimOrDark{1};  // 0 is dimColor, 1 darkColor
    Color dimColor, darkColor;
    // Shown while a sample town is being opened to build on.
    Node* Load = nullptr;

    void SetState(State state);

    void OnSetup(UiMaster& master) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UiMaster* master_ = nullptr;
};

}  // namespace Vellmark::Ui
