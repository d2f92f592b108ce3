#pragma once

#include "modules/module_library.h"

namespace Vellmark {

struct WorldMaterials;

// Every piece that the game's towns are made of, set up and ready.
Modules::ModuleLibrary BuildModuleLibrary(const WorldMaterials& materials);

}  // namespace Vellmark
