#pragma once

#include "layout/screen/box.h"

class CanvasGroup;

namespace Vellmark {

class BootMaster;
class WorldMaster;
struct Palette;

namespace Ui {
class UiMaster;
}

// Where the economy layer's part of the screen goes. Each box fills the screen.
struct ScreenRegions {
    Ui::UiMaster& master;
    const Palette& palette;
    CanvasGroup& paletteGroup;  // round the palette, for hiding it
    Kit::Box hud;               // under the side menu and the dimmer
    Kit::Box panels;            // over the dimmer, under the town browser
    Kit::Box dialogs;           // over all but the loading screen
};

// For the boot scene: the dimmer and the loading screen, entered in `boot`.
void AddBootScreen(Node& sceneRoot, BootMaster& boot);
// For the main scene: the screen root and all below it, entered in `world`.
Ui::UiMaster& AddScreen(Node& sceneRoot, WorldMaster& world);
// The tool strip, on a canvas of its own. It is no part of the game's screen.
void AddToolStrip(Node& sceneRoot, WorldMaster& world);

}  // namespace Vellmark
