#pragma once

#include "engine/scene/layers.h"

namespace Vellmark {

// The layers by which cameras and ray casts tell the world's objects apart.
class LayerMaster {
public:
    static int voxelLayer();
    static int gridLayer();
    // What stops the pointer's ray: blocks, and anything on "LastClick".
    static LayerMask clickMask();
    static LayerMask gridMask() { return MaskOfLayer(gridLayer()); }
};

}  // namespace Vellmark
