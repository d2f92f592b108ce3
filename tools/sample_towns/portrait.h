// How a sample town is first seen: its camera and its picture.
#pragma once

#include "recipes.h"

class Engine;

namespace Vellmark {
class WorldMaster;
}

namespace SampleTowns {

// Loads the draft into the world and gives it back as a finished record. Throws
// std::runtime_error if the world does not take all of its blocks.
Vellmark::SaveData Portray(Engine& engine, Vellmark::WorldMaster& world, const Draft& draft,
                           const Recipe& recipe);

}  // namespace SampleTowns
