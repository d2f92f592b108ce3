#pragma once

#include "graph/voxel_type.h"
#include "layout/world_scene.h"
#include "support/test_engine.h"
#include "world/save_data.h"
#include "world/world_master.h"

// The real world without the screen, at rest on an empty sea.
class TestWorld : public TestEngine {
public:
    using VoxelType = Vellmark::VoxelType;

    explicit TestWorld(Output output = Output::Nothing, int2 screenSize = {1280, 720});
    explicit TestWorld(const Vellmark::LibraryBuilder& buildLibrary,
                       Output output = Output::Nothing, int2 screenSize = {1280, 720});

    Vellmark::WorldMaster& world() { return *world_; }
    Vellmark::Graphs::Graph& graph() { return *world_->graph; }

    // Runs frames, without drawing, until the pipeline rests and no loading screen is up. Fails
    // the test if that never happens.
    void Settle();
    // Loads and settles.
    void Load(const Vellmark::SaveData& town);

    // Edits as a tap makes them, but past the economy's limits. No frame is run. False if refused.
    bool Add(int2 hexPos, int height, VoxelType color = VoxelType::Red);
    bool Remove(int2 hexPos, int height);

    // The corners and blocks that stand now.
    Vellmark::SaveData Town();
    int blockCount();

    // The grid vertex nearest to a point of the plane, within the building area.
    int2 VertexNear(float2 planePos);
    // The middle of a block, whether or not it stands.
    float3 BlockCenter(int2 hexPos, int height);
    float2 ScreenPos(float3 worldPos);
    // Where to point to have a block added at that place: on top of the one below, or on the sea.
    float2 ScreenPosToAdd(int2 hexPos, int height);

protected:
    struct NoWorld {};
    TestWorld(NoWorld, Output output, int2 screenSize) : TestEngine(output, screenSize) {}

    Vellmark::WorldMaster* world_ = nullptr;
};
