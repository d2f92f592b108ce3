// The game's own props, in whole towns.
#include <algorithm>
#include <set>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/named_towns.h"
#include "engine/gfx/mesh_renderer.h"
#include "life/bird_flock.h"
#include "life/butterfly_flock.h"
#include "modules/module_container.h"
#include "props/prop.h"
#include "props/prop_node.h"
#include "props/prop_placer.h"
#include "props/prop_wire.h"
#include "render/material_master.h"
#include "support/placed_props.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

// Loads whole towns and looks through the world's node tree for what was placed. All also finds
// things that are switched off or pooled, so its callers filter for themselves.
class Furnishing : public testing::Test, public TestWorld {
protected:
    void LoadRandom(uint32_t seed, int blocks) { Load(RandomTown(*world().grid, seed, blocks)); }

    std::vector<Node*> Shown(std::string_view name) { return ShownProps(world(), name); }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        world().node().CollectInChildren(found);
        return found;
    }

    // Every mesh of a prop that shows, with its pose and colour.
    std::multiset<std::string> Look() {
        // A multiset, so the order of the nodes does not matter but the number of equal parts
        // does.
        std::multiset<std::string> look;
        for (const MeshRenderer* renderer : All<MeshRenderer>()) {
            const Node& part = renderer->node();
            if (!renderer->running() || !part.FindInParents<Prop>()) continue;
            const MeshData& mesh = renderer->mesh()->data();
            // A point away from the part's origin and off its axes, so that a turned part gives
            // another place as well as a moved one.
            const float3 place = part.TransformPoint({1, 2, 3});
            look.insert(fmt::format("{} {} {} {} {} {}", part.name(), mesh.vertexCount(),
                                    mesh.uv0[0].x, place.x, place.y, place.z));
        }
        return look;
    }

    // How far the point is in front of those meshes, looking that way from just before it.
    float Clearance(const std::vector<MeshRenderer*>& renderers, float3 point, float3 direction) {
        // Starting ahead of the point lets a surface in front of it be told from one behind. A hit
        // at distance 0.08 gives 0, and one at 0.075 gives -0.005, a point sunk into the wall.
        constexpr float kRunUp = 0.08f;
        // Also the answer when nothing is hit, which is far enough from 0 to fail the checks
        // below.
        float nearest = 1;
        for (const MeshRenderer* renderer : renderers) {
            // Moves the ray into the mesh's space by its position alone, so the renderers passed
            // in must be neither turned nor scaled.
            const float3 from = point - direction * kRunUp - renderer->node().position();
            // Passes over meshes whose origin is more than 2 units away, before their triangles
            // are looked at.
            if (LengthSquared(from) > 4) continue;
            const MeshData& mesh = renderer->mesh()->data();
            for (int i = 0; i < mesh.indexCount(); i += 3) {
                const auto at = [&](int corner) {
                    return mesh.positions[mesh.triangles[i + corner]];
                };
                float2 weights;
                float distance = 0;
                // A hit counts if it lies ahead of the start and on a face turned towards the ray.
                // The normal of the first corner speaks for the whole triangle.
                if (glm::intersectRayTriangle(from, direction, at(0), at(1), at(2), weights,
                                              distance) &&
                    distance > 0 && glm::dot(mesh.normals[mesh.triangles[i]], direction) < 0) {
                    nearest = std::min(nearest, distance - kRunUp);
                }
            }
        }
        return nearest;
    }
};

TEST_F(Furnishing, TheSameTownGetsTheSamePropsAtEveryLoad) {
    LoadRandom(1, 600);
    const auto first = Look();
    // The product is above zero only if both kinds are shown, so the comparison is sure to cover
    // wires.
    ASSERT_GT(Shown("Garland").size() * Shown("Laundry").size(), 0u);

    // Over another town, with used instances, and with the work cut into frames elsewhere.
    LoadRandom(2, 500);
    world().milliseconds = 1;
    LoadRandom(1, 600);
    EXPECT_TRUE(Look() == first);
}

TEST_F(Furnishing, WindowsSitOnTheirWallsAndDoorsOnTheGround) {
    LoadRandom(3, 500);
    auto renderers = All<MeshRenderer>();
    // Leaves the shown house meshes, so that a prop is measured against its wall and not against
    // itself or another prop.
    std::erase_if(renderers, [&](const MeshRenderer* renderer) {
        return !renderer->running() ||
               renderer->material() != world().materialMaster->houseMaterial;
    });
    const auto expectOnWall = [&](const Node& prop, float y) {
        // Two points, 0.06 to each side, would show a prop that is turned out of the wall's plane
        // even if its middle touches. The ray runs against the prop's right, the direction that
        // has to point out of the wall.
        for (const float z : {-0.06f, 0.06f}) {
            const float3 point = prop.TransformPoint({0, y, z});
            EXPECT_NEAR(Clearance(renderers, point, -prop.right()), 0, 0.003f)
                << prop.name() << " at " << point.x << ", " << point.y << ", " << point.z;
        }
    };
    ASSERT_GT(Shown("Window").size(), 300u);
    for (const Node* window : Shown("Window")) {
        // With the two sides this tests four points of the pane, so a tilt shows as well.
        for (const float y : {-0.15f, 0.15f}) expectOnWall(*window, y);
    }
    for (const Node* window : Shown("Small window")) expectOnWall(*window, 0.02f);
    ASSERT_GT(Shown("Door").size(), 20u);
    for (const Node* door : Shown("Door")) {
        expectOnWall(*door, 0.4f);
        // Looks straight down from a spot just in front of the door's foot. The ground may be off
        // by 0.02, where the wall is allowed 0.003.
        EXPECT_NEAR(Clearance(renderers, door->TransformPoint({0.05f, 0, 0}), -kUp), 0, 0.02f);
    }
}

// They are counted whether they show or not: the seam rules must do this, and not their claims.
TEST_F(Furnishing, WhatStandsOnASeamOrAVertexIsPlacedOnce) {
    std::set<int> valencesWithPeak;
    for (const int quads : {3, 4, 5, 6}) {
        for (const std::string_view name : {"house", "tower", "floating"}) {
            Load(NamedTown(*world().grid, name, quads));
            const auto placed = [&](std::string_view kind) {
                // Counts props by name, leaving out those that lie in the pool from earlier towns.
                return std::ranges::count_if(All<Prop>(), [&](const Prop* prop) {
                    return prop->node().name() == kind &&
                           !prop->node().IsWithin(*world().propPlacer->propPoolContainer);
                });
            };
            // The one roof has a peak, or gables. Each half of those has a decor.
            const auto gableHalves =
                std::ranges::count_if(All<Graphs::ModuleContainer>(), [&](const auto* shown) {
                    const Modules::OrientedModule piece = shown->orientedModule;
                    return piece.isDecor() && !world()
                                                   .moduleLibrary->decorModules[piece.moduleIndex]
                                                   .propPlacements.empty();
                });
            const auto finials = placed("Finial");
            // Two halves share one porthole. Were each half to place its own, two halves would
            // give 2 * 2 = 4 and not 2.
            EXPECT_EQ(2 * placed("Porthole"), gableHalves) << name << quads;
            // A roof without gables has a single peak, however many cells meet there, and a gabled
            // one has none.
            EXPECT_EQ(finials, gableHalves == 0 ? 1 : 0) << name << quads;
            if (finials > 0) valencesWithPeak.insert(quads);
        }
    }
    // Makes sure that the finial rule was really tried, at vertices of at least two kinds, and
    // that the roofs did not all come out gabled.
    EXPECT_GE(valencesWithPeak.size(), 2u);
}

TEST_F(Furnishing, WiresHangBetweenTheirHooksAndGoWithEither) {
    LoadRandom(1, 600);
    for (const char* kind : {"Garland", "Laundry"}) {
        ASSERT_FALSE(Shown(kind).empty());
        const Node& line = *Shown(kind).front();
        const Props::PropWire& wire = line.Get<Props::PropWire>();
        const MeshData& mesh = line.Get<MeshRenderer>().mesh()->data();
        for (const Props::PropWireAnchor* end : {wire.anchor0, wire.anchor1}) {
            const float3 hook = end->node().TransformPoint(end->connectPos);
            // Some vertex of the line has to lie within 0.01 of the hook, which shows that the
            // mesh was built to reach that end.
            EXPECT_TRUE(std::ranges::any_of(mesh.positions, [&](float3 vertex) {
                return glm::distance(line.TransformPoint(vertex), hook) < 0.01f;
            }));
            EXPECT_TRUE(end->wireConnectorNode->turnedOn);
        }

        const Props::PropWireAnchor& staying = *wire.anchor1;
        // Taken before the return, which is expected to remove the line from this anchor's list.
        const size_t wires = staying.propWires.size();
        // Returning the prop at one end must send the line to the pool as well, and unhook it from
        // the anchor that stays.
        world().propPlacer->ReturnProp(wire.anchor0->node().Get<Prop>());
        EXPECT_TRUE(line.IsWithin(*world().propPlacer->propPoolContainer));
        EXPECT_EQ(staying.propWires.size(), wires - 1);
        // The connector stays on exactly as long as another wire that shows still hangs from it.
        EXPECT_EQ(staying.wireConnectorNode->turnedOn,
                  std::ranges::any_of(staying.propWires, [](const Props::PropWire* other) {
                      return other->node().activeInHierarchy();
                  }));
    }
    // Checked last, when both kinds have lost a line and the prop at one of its ends.
    EXPECT_TRUE(ArePropsSound(world()));
}

TEST_F(Furnishing, SmallTownsHaveRoomForTheFirstAnimals) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        LoadRandom(seed, 30);
        // Ten different towns of only 30 blocks, so the minimum does not hang on one lucky layout.
        EXPECT_GE(world().flock->birdLandingCount, 88) << "seed " << seed;
        // A perch's right must point almost straight down: below -0.99 allows a tilt of about 8
        // degrees.
        for (const Node* perch : Shown("Perch")) EXPECT_LT(perch->right().y, -0.99f);
    }
    // The yard is tried at every kind of vertex, since its size changes with the number of quads
    // around it.
    for (const int quads : {3, 4, 5, 6}) {
        Load(NamedTown(*world().grid, "courtyard", quads));
        EXPECT_GE(world().butterflyFlock->landingCount, 12);
    }
}

}  // namespace
}  // namespace Vellmark
