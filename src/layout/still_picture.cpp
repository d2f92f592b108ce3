/*
 * Steps the engine by hand to build a town with drawing off, then renders it into an offscreen
 * target and reads that back. LoadUnseen returns once the world reports Done, so TakeStillPicture
 * can follow it directly.
 */
#include "layout/still_picture.h"

#include "engine/app/display.h"
#include "engine/app/engine.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/texture.h"
#include "input/focus.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

constexpr int kSamples = 4;
// After the pipeline rests: the edit pulse dies down and the props grow in.
constexpr int kSettlingFrames = 120;

}  // namespace

void LoadUnseen(Engine& engine, WorldMaster& world, const SaveData& town) {
    engine.SetDrawing(false);
    world.Load(town);
    while (world.state != WorldMaster::State::Done) engine.RunFrame();
}

Picture TakeStillPicture(Engine& engine, const WorldMaster& world) {
    for (int i = 0; i < kSettlingFrames; ++i) engine.RunFrame();
    const auto target = std::make_shared<RenderTexture>(Screen::width(), Screen::height(),
                                                        TargetFormat{.samples = kSamples});
    // The sky camera goes first because both render into one target. Clearing the target
    // afterwards detaches the cameras from the picture.
    for (Camera* camera : {world.focus->skyBoxCam, world.focus->cam}) {
        camera->target = target;
        camera->Render();
        camera->target = nullptr;
    }
    return target->ReadPixels();
}

}  // namespace Vellmark
