/*
 * Registers a builder for the boot scene and one for the main scene, then loads the boot scene.
 */
#include "layout/scenes.h"

#include "economy/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "layout/screen/screen.h"
#include "layout/world_scene.h"
#include "world/boot_master.h"

namespace Vellmark {
namespace {

constexpr const char* kBootScene = "Boot";

void BuildBootScene(Node& root) {
    BootMaster& boot = root.AddChild("Boot").Add<BootMaster>();
    boot.audioListener = &root.AddChild("Ears").Add<AudioListener>();
    AddBootScreen(root, boot);
}

void BuildMainScene(Node& root) {
    root.AddChild("Economy").Add<GameManager>();
    // AddWorld runs first, as an argument, and its result is what the screen is built on.
    AddScreen(root, AddWorld(root));
}

}  // namespace

void BootGame() {
    Scene& scene = *Scene::Instance();
    // Both scenes are defined before the first load, so the main one is already known when the
    // boot scene starts.
    scene.Define(kBootScene, BuildBootScene);
    scene.Define(BootMaster::kMainScene, BuildMainScene);
    scene.Load(kBootScene);
}

}  // namespace Vellmark
