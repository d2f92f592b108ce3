// The renderer and the shadows cull by a mesh's bounds, so a piece of the town that reaches past
// them vanishes at the edge of the screen.
#include <fmt/core.h>

#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/storage/files.h"
#include "graph/graph.h"
#include "props/prop.h"
#include "render/material_master.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

constexpr int kSampleTowns = 30;
// The rounding of moving a box into the world.
constexpr float kSlack = 1e-4f;

bool Holds(const Bounds& bounds, float3 point) {
    return glm::all(glm::lessThanEqual(bounds.min - kSlack, point)) &&
           glm::all(glm::lessThanEqual(point, bounds.max + kSlack));
}

// The shader of a mirror image turns every point down below the sea.
float3 MirroredInTheSea(float3 world) {
    return {world.x, -std::abs(world.y), world.z};
}

struct Sweep {
    int objects = 0, faulty = 0;
    float farthest = 0;
    std::string first;
};

void Check(const MeshRenderer& object, bool mirrored, Sweep& sweep) {
    const float4x4& toWorld = object.node().localToWorld();
    const Bounds bounds = object.mesh()->bounds().Transformed(toWorld);
    bool faulty = false;
    for (const float3& position : object.mesh()->data().positions) {
        float3 world(toWorld * float4(position, 1));
        if (mirrored) world = MirroredInTheSea(world);
        if (Holds(bounds, world)) continue;
        const float3 beyond = glm::max(bounds.min - world, world - bounds.max);
        sweep.farthest = std::max({sweep.farthest, beyond.x, beyond.y, beyond.z});
        if (!std::exchange(faulty, true) && sweep.first.empty()) {
            sweep.first =
                fmt::format("{} at ({}, {}, {})", object.node().parent()->parent()->name(), world.x,
                            world.y, world.z);
        }
    }
    ++sweep.objects;
    sweep.faulty += faulty;
}

// Every mesh object that the builder has made for a module or a decor; props are not its.
void CheckPieces(WorldMaster& world, Sweep& sweep) {
    const MaterialPtr mirror = world.materialMaster->mirrorHouseMaterial;
    for (const Graphs::Square& square : world.graph->allSquares()) {
        for (const Graphs::Qube& qube : square.qubes()) {
            for (const Node& container : qube.node().children()) {
                for (const Node& object : container.children()) {
                    const auto* renderer = object.TryGet<MeshRenderer>();
                    if (!renderer || object.TryGet<Prop>()) continue;
                    Check(*renderer, renderer->material() == mirror, sweep);
                }
            }
        }
    }
}

struct TownMeshBoundsTest : testing::Test, TestWorld {};

TEST_F(TownMeshBoundsTest, EveryPieceOfTheSampleTownsLiesWithinItsBounds) {
    Sweep sweep;
    for (int number = 0; number < kSampleTowns; ++number) {
        const std::string name = fmt::format("Town/Qmf{}.zelb", number);
        const std::optional<SaveData> town = ReadTownFile(Files::ProgramAssetFolder() / name);
        ASSERT_TRUE(town) << name;
        Load(*town);
        CheckPieces(world(), sweep);
    }
    EXPECT_EQ(sweep.faulty, 0) << "of " << sweep.objects << " mesh objects, by up to "
                               << sweep.farthest << "; first " << sweep.first;
}

}  // namespace
}  // namespace Vellmark
