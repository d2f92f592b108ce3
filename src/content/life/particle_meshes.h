// What the particle systems throw. Each is about one unit across.
#pragma once

#include "engine/gfx/resources.h"

namespace Vellmark::Life {

// A broken bit of plaster.
MeshPtr MakeChip();
// A puff of dust, or a drop of water.
MeshPtr MakeBall(int sides);
MeshPtr MakeFeather();

}  // namespace Vellmark::Life
