// The town's extent, and the regions that follow from it.
#include "core/extra_math.h"
#include "economy/btn_manager.h"
#include "engine/gfx/material.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "input/focus.h"
#include "render/border_drawer.h"
#include "world/save_data.h"
#include "world/world_master.h"

namespace Vellmark::Graphs {

using namespace Qz::Hex;
using namespace Qz::Utils;

namespace {

// Keeps the box that holds the town's block columns, in cube coordinates, and the block height
// beside it. Adding and removing blocks feeds tallies per axis and per height: growth widens the
// box at once, while a removal at the rim only raises a flag. IterateFocus then works in turns:
// one call measures what is flagged, a later one derives the border, grid, view and shadow regions
// from the box and hands them to the shaders and listeners. boundsUpdated carries the change
// between the two.
constexpr int kMaxSpan = 2 * Graph::borderExtent;
// The grid reaches a little past the last place where a block may stand.
constexpr int kMaxGridSpan = kMaxSpan + 2;
constexpr float3 kShadowMargin{2, 0, 2};
// A town that was saved further out would be refused when it is read. The file holds no z.
constexpr int3 kSavableReach{SaveData::kMaxCoordinate, SaveData::kMaxCoordinate,
                             2 * SaveData::kMaxCoordinate};

// The positions that would leave the box no wider than `span`, if it took them in.
int3x2 WithinSpan(const int3x2& box, int span) {
    // On one axis, a box from 3 to 7 and a span of 10 give -3 to 13: taking in 13 makes the box 3
    // to 13.
    return {box.c1 - span, box.c0 + span};
}

int3x2 Intersection(const int3x2& a, const int3x2& b) {
    return {glm::max(a.c0, b.c0), glm::min(a.c1, b.c1)};
}

Bounds ShadowBounds(const int3x2& box, int height) {
    const auto world = [](int3 cube, int y) {
        return ExtraMath::GetXYZfromXZ(GridGenerator::HexToPlane(cube), static_cast<float>(y));
    };
    Bounds hull;
    // One raised point is enough for the top, because the hull is axis-aligned; the ground points
    // below settle its width.
    hull.Encapsulate(world(box.c0, height));
    for (const int x : {box.c0.x, box.c1.x}) {
        for (const int y : {box.c0.y, box.c1.y}) {
            for (const int z : {box.c0.z, box.c1.z}) hull.Encapsulate(world({x, y, z}, 0));
        }
    }
    return {hull.min - kShadowMargin, hull.max + kShadowMargin};
}

}  // namespace

bool Graph::IterateFocus() {
    if (recalculateHexBounds || recalculateHeightBounds) {
        if (std::exchange(recalculateHexBounds, false)) SetBounds(MeasureBounds());
        if (std::exchange(recalculateHeightBounds, false)) {
            SetBoundsHeight(anyVoxels() ? voxelHeights_.max() + 1 : 0);
        }
        return true;
    }
    if (!boundsUpdated) return false;
    DeriveRegions();
    PublishBounds();
    boundsUpdated = false;
    return true;
}

bool Graph::IsCoordinateAllowed(int2 hexPos) const {
    return ExtraMath::Contains(viewBounds, HexMath::GetHex3(hexPos));
}

void Graph::SetEmptyBoundsCenter(int2 centerPos) {
    const int3 center =
        HexMath::GetHex3(glm::clamp(centerPos, -int2(kSavableReach), int2(kSavableReach)));
    // Set past SetBounds, so that the regions are derived and published again even when the centre
    // has not moved.
    bounds = {center, center};
    boundsUpdated = true;
    // A load calls this before its removals, and another load may take over and keep those blocks.
    if (anyVoxels()) recalculateHexBounds = true;
}

void Graph::NoteColumnOpened(int2 hexPos) {
    const int3 cube = HexMath::GetHex3(hexPos);
    // Asked before the tallies grow. The first column replaces the box, or the centre that an
    // empty town keeps would stretch it.
    const bool onlyColumn = columnCoordinates_[0].empty();
    for (int axis = 0; axis < 3; ++axis) columnCoordinates_[axis].Add(cube[axis]);
    SetBounds(onlyColumn ? int3x2{cube, cube} : ExtraMath::Encapsulate(bounds, cube));
}

void Graph::NoteColumnClosed(int2 hexPos) {
    const int3 cube = HexMath::GetHex3(hexPos);
    for (int axis = 0; axis < 3; ++axis) columnCoordinates_[axis].Remove(cube[axis]);
    // Only a column on the rim can have held the box open, and others may share that rim, so
    // measuring is left to IterateFocus.
    if (ExtraMath::OnEdge(bounds, cube)) recalculateHexBounds = true;
}

void Graph::NoteVoxelAdded(int height) {
    ++voxelCount_;
    voxelHeights_.Add(height);
    // Heights count from 0, so a block at 4 needs a height of 5.
    if (height >= boundsHeight) SetBoundsHeight(height + 1);
}

void Graph::NoteVoxelRemoved(int height) {
    --voxelCount_;
    voxelHeights_.Remove(height);
    if (height + 1 == boundsHeight) recalculateHeightBounds = true;
}

void Graph::SetBounds(const int3x2& box) {
    if (box == bounds) return;
    bounds = box;
    boundsUpdated = true;
}

void Graph::SetBoundsHeight(int height) {
    if (height == boundsHeight) return;
    boundsHeight = height;
    boundsUpdated = true;
    if (BtnManager* labels = BtnManager::Instance()) labels->Set_Height(height);
}

int3x2 Graph::MeasureBounds() const {
    // An empty town shrinks to its middle, which Save writes as its place.
    if (!anyVoxels()) return {ExtraMath::Center(bounds), ExtraMath::Center(bounds)};
    const auto& [x, y, z] = columnCoordinates_;
    return {{x.min(), y.min(), z.min()}, {x.max(), y.max(), z.max()}};
}

void Graph::DeriveRegions() {
    const int3x2 surroundings{bounds.c0 - genExtent, bounds.c1 + genExtent};
    border = WithinSpan(bounds, kMaxSpan);
    genBounds = Intersection(surroundings, WithinSpan(bounds, kMaxGridSpan));
    viewBounds = Intersection(Intersection(border, genBounds), {-kSavableReach, kSavableReach});
    shadowMeshBounds = ShadowBounds(bounds, boundsHeight);
}

// Runs after DeriveRegions, since it hands on the regions set there; BakeShadowMesh reads
// shadowMeshBounds.
void Graph::PublishBounds() {
    PropertyBlock& globals = Shader::globals();
    globals.Set("_GridViewMin", float4(viewBounds.c0, 0));
    globals.Set("_GridViewMax", float4(viewBounds.c1, 0));
    globals.Set("_GridBorderMin", float4(border.c0, 0));
    globals.Set("_GridBorderMax", float4(border.c1, 0));
    master->borderDrawer->BoundsUpdated();
    master->focus->BoundsUpdated();
    BakeShadowMesh();
    master->grid->focusUpdated = true;
}

}  // namespace Vellmark::Graphs
