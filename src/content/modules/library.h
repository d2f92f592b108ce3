// All the architecture of the game, composed by rule.
#pragma once

#include "modules/module_library.h"

namespace Vellmark {

struct WorldMaterials;

// A library with modules for every key that the graph can show, set up and ready for the solver.
Modules::ModuleLibrary BuildModuleLibrary(const WorldMaterials& materials);

}  // namespace Vellmark
