// For tools that photograph a town in a world without a screen.
#pragma once

#include "engine/gfx/picture.h"

class Engine;

namespace Vellmark {

class WorldMaster;
struct SaveData;

// Runs frames until the town is built, and leaves the engine's drawing off.
void LoadUnseen(Engine& engine, WorldMaster& world, const SaveData& town);

// Lets the town come to rest, and renders the main camera's view at the screen's size.
Picture TakeStillPicture(Engine& engine, const WorldMaster& world);

}  // namespace Vellmark
