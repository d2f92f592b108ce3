/*
 * Update offers a frame's keystrokes first to the commands and, if none takes them, to the palette
 * keys, so a frame triggers at most one action. Colours are chosen through PaletteMenu, which
 * skips hidden swatches.
 */
#include "ui/key_input_manager.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "ui/palette_menu.h"
#include "ui/save_menu.h"
#include "ui/side_menu.h"
#include "world/maker.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

// By colour.
constexpr std::string_view kColorKeys = "1234567890yuiop";

bool ModifierHeld() {
    constexpr std::array kModifiers{"left ctrl", "right ctrl", "left gui", "right gui"};
    return std::ranges::any_of(kModifiers, Input::GetKey);
}

}  // namespace

void KeyInputManager::Update() {
    if (Input::keystrokes().empty() || InputField::AnyFocused()) return;
    // The browser's target counts, so shortcuts rest from the moment it starts to open.
    if (!master->notLoading() || master->uiMaster->saveMenu->openState.targetBool()) return;
    if (!TakeCommandKey()) TakeColorKey();
}

// Returns true when a command took the frame. Without that, a redo bound to a letter such as y
// would also pick a colour.
bool KeyInputManager::TakeCommandKey() const {
    if (ModifierHeld() && Input::GetButtonDown("Undo")) {
        master->maker->UndoCommand();
    } else if (ModifierHeld() && Input::GetButtonDown("Redo")) {
        master->maker->RedoCommand();
    } else if (Input::GetKeyDown("escape")) {
        master->uiMaster->sideMenu->Toggle();
    } else {
        return false;
    }
    return true;
}

void KeyInputManager::TakeColorKey() const {
    const PaletteMenu& palette = *master->uiMaster->paletteMenu;
    for (int color = 0; color < std::ssize(kColorKeys); ++color) {
        // A key's place in the string is its colour: "1" gives 0, "0" gives 9 and "y" gives 10.
        if (Input::GetKeyDown(kColorKeys.substr(color, 1))) return palette.SelectPicker(color);
    }
    if (Input::GetKeyDown(",")) return palette.SelectNextPicker(-1);
    if (Input::GetKeyDown(".")) palette.SelectNextPicker(1);
}

}  // namespace Vellmark::Ui
