// A prop on the border of its cell: which way it faces, and which of the cells there keeps it.
#pragma once

#include <optional>

#include "engine/math/vectors.h"

namespace Vellmark::Graphs {
class Qube;
}

namespace Vellmark::Modules {
class ModuleLibrary;
}

namespace Vellmark::Props {

// For a prop of the qube's piece number `piece`, with the given pose in the cell-centred space: its
// z axis bent onto the quad, and turned towards how the next quad would bend it. Nothing when it
// is for another cell to place.
std::optional<float3> BendAcrossSeams(const Graphs::Qube& qube, int piece, const float4x4& pose,
                                      const Modules::ModuleLibrary& library);

}  // namespace Vellmark::Props
