#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "grid/vert.h"

struct RaycastHit;

namespace Vellmark {

class Voxel;
class WorldMaster;

// The pointer's target: the block it is over, and where a tap would put a new one. That is on top
// of, below or beside the block, by the face pointed at, or else on the nearest vertex of the sea.
class HoverData final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;

    Quads::Vert srcVert;  // of the block, or of the point on the sea
    // Beside a block only its hex and plane position are its own; the rest is srcVert's.
    Quads::Vert dstVert;
    Voxel* voxel = nullptr;
    int dstHeight = 0;
    float3 pointerHitPos;
    float3 pointerHitDir;  // the surface's normal
    int side = 0;          // the first of srcVert's two quads on the side pointed at
    bool occupied = false;
    bool insideBorders = false;
    bool validAdd = false;
    bool validRemove = false;

    // -1 over the sea.
    int srcHeight() const;
    int2 srcHexPos() const { return srcVert.hexPos; }

    // Finds everything anew for a point of the screen.
    void SetHover(float2 pixel);
    // Nothing can be added or removed until the next SetHover.
    void ClearHover();

private:
    void PointAtBlock(const RaycastHit& hit);
    void PointAtSea(const Ray& ray);
    Quads::Vert TryGetVert(float2 planePos) const;
    void ModifyHoverFromVoxel();
    void ModifyHoverFromPlane();
};

}  // namespace Vellmark
