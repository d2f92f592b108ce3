/*
 * Turns a point of the screen into a target: the block under the pointer, and the vertex and
 * height where a new block would go. SetHover clears the old target and casts a ray; PointAtBlock
 * handles a hit, PointAtSea a miss. Source and destination start out alike, and for a side face,
 * or the sea beside a block, ModifyHoverFromVoxel moves the destination to a neighbour. The
 * borders and the valid flags come last, since they judge the final destination.
 */
#include "input/hover_data.h"

#include <limits>

#include "core/extra_math.h"
#include "engine/gfx/camera.h"
#include "engine/physics/physics.h"
#include "graph/corner.h"
#include "graph/graph.h"
#include "graph/square.h"
#include "graph/voxel.h"
#include "grid/grid_generator.h"
#include "input/focus.h"
#include "world/layer_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Graphs::Corner;
using Graphs::Square;
using Qz::Utils::ExtraMath::Cross2;
using Qz::Utils::ExtraMath::GetXZ;

constexpr float kReach = 1e7f;
// A face whose normal has more than this of up or down is a top or a bottom.
constexpr float kLevelFace = 0.5f;

// Keeps the plane position, which the highlight still hands to its shader when there is no vertex
// to draw around.
Quads::Vert NoVert(float2 planePos = {}) {
    return {.planePos = planePos, .quadCount = -1};
}

// The index of the first square that lies past `point`, going round the corner.
std::optional<int> SquarePast(const Corner& corner, float3 point) {
    const float3 center = corner.node().position();
    const float2 pointed = GetXZ(point - center);
    const auto sideOf = [&](const Square* square) {
        return Cross2(pointed, GetXZ(square->node().position() - center));
    };
    const int count = static_cast<int>(corner.squares.size());
    for (int i = 0; i < count; ++i) {
        // Adding count before the modulo lets square 0 follow the last one. The order of the signs
        // matters: the pair of squares on the far side of the corner has them reversed.
        const Square* before = corner.squares[(i + count - 1) % count];
        if (sideOf(before) >= 0 && sideOf(corner.squares[i]) <= 0) return i;
    }
    return std::nullopt;
}

}  // namespace

int HoverData::srcHeight() const {
    return voxel ? voxel->height : -1;
}

void HoverData::ClearHover() {
    voxel = nullptr;
    srcVert = dstVert = NoVert();
    validAdd = validRemove = false;
}

void HoverData::SetHover(float2 pixel) {
    ClearHover();
    dstHeight = side = 0;
    occupied = false;

    const Ray ray = master->focus->cam->ScreenPointToRay(pixel);
    if (const auto hit = Physics::Raycast(ray, kReach, LayerMaster::clickMask())) {
        PointAtBlock(*hit);
    } else {
        PointAtSea(ray);
    }

    insideBorders = master->graph->IsCoordinateAllowed(dstVert.hexPos);
    validRemove = voxel != nullptr;
    // The underside of a block at height 0 gives -1, and the top of one at 255 gives 256; both are
    // refused.
    validAdd = !occupied && dstVert.validPosition() && insideBorders && dstHeight >= 0 &&
               dstHeight <= std::numeric_limits<uint8_t>::max();
}

void HoverData::PointAtBlock(const RaycastHit& hit) {
    voxel = hit.collider->node().TryGet<Voxel>();
    pointerHitPos = hit.point;
    pointerHitDir = hit.normal;
    if (!voxel) return;

    const int2 hexPos = voxel->node().FindInParents<Corner>()->hexPos;
    srcVert = dstVert = master->grid->GetVertOrIterate(hexPos);
    dstHeight = voxel->height;
    if (hit.normal.y > kLevelFace) {
        ++dstHeight;
    } else if (hit.normal.y < -kLevelFace) {
        --dstHeight;
    } else {
        ModifyHoverFromVoxel();
    }
}

void HoverData::PointAtSea(const Ray& ray) {
    const std::optional<float> distance = Plane().Raycast(ray);
    if (!distance || *distance > kReach) return;
    pointerHitPos = ray.GetPoint(*distance);
    pointerHitDir = kUp;
    srcVert = dstVert = TryGetVert(GetXZ(pointerHitPos));
    if (srcVert.validPosition()) ModifyHoverFromPlane();
}

Quads::Vert HoverData::TryGetVert(float2 planePos) const {
    const Quads::Vert nearest = master->grid->GetClostestVertPosition(planePos);
    if (nearest.validPosition()) {
        Quads::Vert vert = master->grid->GetVertOrIterate(nearest.hexPos);
        if (vert.full()) return vert;
    }
    return NoVert(planePos);
}

// Moves the destination to the neighbouring vertex on the side that is pointed at.
void HoverData::ModifyHoverFromVoxel() {
    const Corner& corner = *voxel->node().FindInParents<Corner>();
    const std::optional<int> index = SquarePast(corner, pointerHitPos);
    if (!index) return;

    const int count = static_cast<int>(corner.squares.size());
    // For index 0 of 4 squares, side is 3, and the two quads along the pointed edge are 3 and 0.
    // DrawBeside applies side to srcVert's quads, so these must run in the same order as the
    // corner's squares.
    side = (*index + count - 1) % count;
    const Square& square = *corner.squares[*index];
    const Corner& neighbour = square.GetCorner((square.IndexOf(corner) + 1) % 4);
    dstVert.hexPos = neighbour.hexPos;
    dstVert.planePos = neighbour.planePos();
    occupied = master->graph->FindVoxel(neighbour.hexPos, dstHeight) != nullptr;
}

// The sea right beside a quay counts as the quay's side.
void HoverData::ModifyHoverFromPlane() {
    // A block found here also becomes the one that can be removed, and srcHeight changes from -1
    // to 0.
    voxel = master->graph->FindVoxel(dstVert.hexPos, 0);
    if (voxel) ModifyHoverFromVoxel();
}

}  // namespace Vellmark
