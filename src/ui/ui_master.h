#pragma once

#include <vector>

#include "engine/base/sole_instance.h"
#include "ui/update_state.h"

class FileManager;

namespace Vellmark {
class WorldMaster;
}

namespace Vellmark::Ui {

class Dim;
class GameViewRect;
class LoadingUi;
class PaletteMenu;
class SaveMenu;
class SideMenu;

// The root of the screen. It sets the screen's components up, eases their values, and has the town
// saved when the game quits.
class UiMaster final : public UniqueComponent, public SoleInstance<UiMaster> {
public:
    // Every component below the root has had OnStart, in hierarchy order, before any has OnSetup.
    // The first keeps references and sets looks; the second subscribes and registers values.
    class IUiSetup {
    public:
        virtual ~IUiSetup() = default;
        virtual void OnStart(UiMaster& /*master*/) {}
        virtual void OnSetup(UiMaster& /*master*/) {}
    };

    WorldMaster* worldMaster = nullptr;
    SaveMenu* saveMenu = nullptr;
    FileManager* fileManager = nullptr;
    SideMenu* sideMenu = nullptr;
    PaletteMenu* paletteMenu = nullptr;
    GameViewRect* gameViewRect = nullptr;
    // These two come from the boot scene at set-up, and go where their placeholders are.
    Dim* dim = nullptr;
    LoadingUi* loadingUi = nullptr;
    Node* dimSibling = nullptr;
    Node* loadingUiSibling = nullptr;

    // Does its work once, however often it is called.
    void MaybeSetup();
    // From now on the value moves. It must last as long as the screen.
    static void AddState(UpdateState& state);

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void AdoptOverlays();
    std::vector<IUiSetup*> GatherSetups() const;

    bool hasStarted = false, hasSetup = false;
    std::vector<UpdateState*> states;  // those that are moving
};

}  // namespace Vellmark::Ui
