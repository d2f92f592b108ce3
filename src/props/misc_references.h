#pragma once

#include <vector>

#include "engine/gfx/resources.h"

namespace Vellmark {

struct MiscReferences {
    // Lines of laundry, each one unit long along z. At least one.
    std::vector<MeshPtr> italianMeshes;
};

}  // namespace Vellmark
