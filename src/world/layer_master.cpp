/*
 * Looks each layer up by name on the first call and keeps the result in a function-local static
 * for later calls.
 */
#include "world/layer_master.h"

namespace Vellmark {

int LayerMaster::voxelLayer() {
    static const int layer = LayerNamed("Voxels");
    return layer;
}

int LayerMaster::gridLayer() {
    static const int layer = LayerNamed("Grid");
    return layer;
}

LayerMask LayerMaster::clickMask() {
    static const LayerMask mask = MaskOfLayer(voxelLayer()) | MaskOfLayers("LastClick");
    return mask;
}

}  // namespace Vellmark
