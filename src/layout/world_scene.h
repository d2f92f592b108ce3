// The world's half of the main scene: the town with all that builds it, the cameras and the
// pointer's handler.
#pragma once

#include <functional>

#include "modules/module_library.h"

class Node;

namespace Vellmark {

class WorldMaster;
struct WorldMaterials;

// Null stands for the game's own library.
using LibraryBuilder = std::function<Modules::ModuleLibrary(const WorldMaterials&)>;

// Adds the world under a dormant root. It has no screen until its `uiMaster` is filled in.
WorldMaster& AddWorld(Node& root, const LibraryBuilder& buildLibrary = nullptr);

// For tools and tests: the world without the screen, started and waiting for its first Load.
WorldMaster& StartWorldAlone(const LibraryBuilder& buildLibrary = nullptr);

}  // namespace Vellmark
