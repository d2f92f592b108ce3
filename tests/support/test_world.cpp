/*
 * Drives a world through its own maker, grid and camera, so that tests can edit blocks and find
 * where to point. Load and Settle run frames until the pipeline rests, while Add and Remove only
 * hand over the edit and leave it to the caller to run frames.
 */
#include "support/test_world.h"

#include <gtest/gtest.h>

#include "economy/game_manager.h"
#include "engine/gfx/camera.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "input/focus.h"
#include "input/hover_data.h"
#include "world/maker.h"

using namespace Vellmark;

TestWorld::TestWorld(Output output, int2 screenSize) : TestWorld(nullptr, output, screenSize) {}

TestWorld::TestWorld(const LibraryBuilder& buildLibrary, Output output, int2 screenSize)
    : TestEngine(output, screenSize), world_(&StartWorldAlone(buildLibrary)) {
    Load({});
}

void TestWorld::Settle() {
    const auto rests = [this] {
        return world_->state == WorldMaster::State::Done && world_->notLoading();
    };
    engine().SetDrawing(false);
    // An expectation lets the function go on, so drawing is switched back on even after a failure.
    EXPECT_TRUE(RunUntil(rests, 50'000)) << "stuck in stage " << static_cast<int>(world_->state);
    engine().SetDrawing(true);
}

void TestWorld::Load(const SaveData& town) {
    world_->Load(town);
    Settle();
    // The count starts from the blocks of the loaded town, and Add raises it by one for each
    // accepted block.
    GameManager::Instance()->Current_Building_Quantity = blockCount();
}

bool TestWorld::Add(int2 hexPos, int height, VoxelType color) {
    HoverData target;
    target.dstVert.hexPos = hexPos;
    target.dstHeight = height;
    if (!world_->maker->AddClick(target, color)) return false;
    ++GameManager::Instance()->Current_Building_Quantity;
    return true;
}

bool TestWorld::Remove(int2 hexPos, int height) {
    HoverData target;
    target.srcVert.hexPos = hexPos;
    target.voxel = graph().FindVoxel(hexPos, height);
    return world_->maker->RemoveClick(target) != nullptr;
}

SaveData TestWorld::Town() {
    SaveData town;
    graph().Save(town);
    return town;
}

int TestWorld::blockCount() {
    return graph().voxelCount();
}

int2 TestWorld::VertexNear(float2 planePos) {
    const Quads::Vert vert = world_->grid->GetClostestVertPosition(planePos);
    EXPECT_TRUE(vert.validPosition()) << "no grid at " << planePos.x << ", " << planePos.y;
    return vert.hexPos;
}

float3 TestWorld::BlockCenter(int2 hexPos, int height) {
    const float2 plane = world_->grid->GetVertOrIterate(hexPos).planePos;
    // The plane's y becomes the world's z, and a block of height 2 reaches from 2 to 3 with its
    // middle at 2.5.
    return {plane.x, static_cast<float>(height) + 0.5f, plane.y};
}

float2 TestWorld::ScreenPos(float3 worldPos) {
    return world_->focus->cam->WorldToScreenPoint(worldPos);
}

float2 TestWorld::ScreenPosToAdd(int2 hexPos, int height) {
    // A collider ends a little below the next whole height.
    const float drop = height == 0 ? 0.5f : 0.7f;
    // Height 0 gives 0.5 - 0.5 = 0, the sea; height 2 gives 2.5 - 0.7 = 1.8, just under the top of
    // the block below.
    return ScreenPos(BlockCenter(hexPos, height) - kUp * drop);
}
