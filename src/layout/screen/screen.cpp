/*
 * Builds the main scene's screen tree under one canvas and links the UI master, the world and the
 * current town to one another. The order of the calls is also the order of depth, so moving a line
 * changes what covers what. Empty nodes serve as places: some are stored in the master as siblings
 * that mark a depth, others are filled by the economy layer. AddEconomy runs after the rest, when
 * the master's view, menu and sibling fields are set.
 */
#include "layout/screen/screen.h"

#include <algorithm>

#include "content/materials.h"
#include "content/sounds/interface_sounds.h"
#include "economy/current_town.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "layout/economy/economy.h"
#include "layout/screen/parts.h"
#include "ui/button_audio.h"
#include "ui/game_view_rect.h"
#include "ui/giving_way.h"
#include "ui/key_input_manager.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using namespace Kit;
using SoundType = Ui::ButtonAudio::SoundType;

constexpr float kHudWidth = 560;

const Palette& MakePalette() {
    auto& palette = Scene::Instance()->AddAsset<Palette>();
    // The colours are written over existing elements and nothing grows, so voxelColors must
    // already hold at least as many entries as kPaletteColors.
    std::ranges::transform(kPaletteColors, palette.voxelColors.begin(), ToColor32);
    return palette;
}

// Each call adds a further clip component to the same node, one for each sound type.
void AddButtonSound(Box root, SoundType type, AudioClipPtr clip) {
    auto& sound = root.Add<Ui::ButtonAudio_Clip>();
    sound.soundType = type;
    sound.clip = std::move(clip);
}

void AddSounds(Box root, WorldMaster& world) {
    Node& sources = root.node().AddChild("Sounds");
    sources.AddChild("Source").Add<AudioSource>();
    auto& audio = sources.Add<UiAudio>();
    audio.buttonDown = MakeButtonDownSound();
    audio.buttonUp = MakeButtonClickSound();
    world.uiAudioSourcePool = &audio;

    AddButtonSound(root, SoundType::buttonDown, audio.buttonDown);
    AddButtonSound(root, SoundType::click, audio.buttonUp);
    AddButtonSound(root, SoundType::disabled, MakeButtonDisabledSound());
    root.Add<Ui::ButtonAudio_Pitch>();
}

void AddKeys(Box root, WorldMaster& world) {
    Input::DefineButton("Undo", {"z"});
    Input::DefineButton("Redo", {"y"});
    root.Add<Ui::KeyInputManager>().master = &world;
}

Box AddHudLayer(Box parent) {
    const Box layer = parent.Child("HudLayer");
    layer.Add<CanvasGroup>();
    layer.Add<Ui::GivingWay>().width = kHudWidth;
    return layer.Child("Hud");
}

Ui::GameViewRect& AddGameView(Box parent) {
    const Box view = parent.Child("GameView");
    view.rect().SetPivot(kBottomLeft);
    return view.Add<Ui::GameViewRect>();
}

}  // namespace

// From back to front. The loading screen comes last also because it must be set up last: it darkens
// the dimmer for the first load.
Ui::UiMaster& AddScreen(Node& sceneRoot, WorldMaster& world) {
    const Box root = AddCanvas(sceneRoot, "Screen", 0);
    auto& master = root.Add<Ui::UiMaster>();
    master.worldMaster = &world;
    world.uiMaster = &master;
    root.Add<CurrentTown>().world = &world;
    AddSounds(root, world);
    AddKeys(root, world);

    const Palette& palette = MakePalette();
    const Box frameLayer = root.Child("Screenshot");
    CanvasGroup& paletteGroup = AddPalette(root, master, palette);
    const Box hud = AddHudLayer(root);
    // This must be set before AddSideMenu, which dereferences gameViewRect to hang the clipboard
    // messages in the game view.
    master.gameViewRect = &AddGameView(root);
    AddSideMenu(root, frameLayer, master);
    // An empty node keeps this depth: above the side menu, below the panels, the town browser and
    // the dialogs.
    master.dimSibling = &root.Child("DimmerPlace").node();
    const Box panels = root.Child("Panels");
    AddTownBrowser(root, master);
    const Box dialogs = root.Child("Dialogs");
    master.loadingUiSibling = &root.Child("LoadingPlace").node();

    AddEconomy({master, palette, paletteGroup, hud, panels, dialogs});
    return master;
}

}  // namespace Vellmark
