/*
 * Checks ray casts against a mesh collider and against many changing boxes. The first test uses a
 * shape whose hits can be computed by hand; the second compares the world-wide query with a plain
 * loop over all the boxes, which serves as the reference.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/gfx/mesh.h"
#include "engine/math/random.h"
#include "support/test_engine.h"

namespace {

class PhysicsTest : public testing::Test, public TestEngine {};

TEST_F(PhysicsTest, AMeshColliderIsTheHullOfItsPoints) {
    // A prism over a triangle, with one more point inside.
    MeshData points;
    for (const float y : {0.0f, 1.0f}) {
        points.positions.insert(points.positions.end(),
                                {{0, y, 0}, {2, y, 0}, {0, y, 2}, {0.5f, y, 0.5f}});
    }
    Node& node = root().AddChild();
    node.SetLayer(3);
    node.SetPosition({10, 0, 0});
    node.Add<MeshCollider>().SetMesh(std::make_shared<Mesh>(points));

    // In the node's space the slanted side is x + z = 2. The ray meets it head-on at (1, 0.5, 1),
    // which is (11, 0.5, 1) in the world and about 2.83 from the start, so a length of 2 falls
    // short.
    const Ray slanted{{13, 0.5f, 3}, glm::normalize(float3(-1, 0, -1))};
    const auto hit = Physics::Raycast(slanted, 100);
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, float3(11, 0.5f, 1)), 1e-4f);
    EXPECT_LT(glm::distance(hit->normal, -slanted.direction), 1e-4f);

    EXPECT_TRUE(Physics::Raycast({{10.4f, 5, 0.4f}, -kUp}, 100));
    EXPECT_FALSE(Physics::Raycast({{11.5f, 5, 1.5f}, -kUp}, 100)) << "inside the bounds only";
    EXPECT_FALSE(Physics::Raycast({{10.4f, 0.5f, 0.4f}, kUp}, 100)) << "from within";
    EXPECT_FALSE(Physics::Raycast(slanted, 2)) << "too short";
    EXPECT_FALSE(Physics::Raycast(slanted, 100, MaskOfLayer(4)));
    EXPECT_FALSE(Physics::Raycast(slanted, 100, kAllLayers, Physics::Target::Triggers));
}

TEST_F(PhysicsTest, TheCellsFindWhatTryingEveryColliderFinds) {
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 150; ++i) boxes.push_back(&root().AddChild().Add<BoxCollider>());
    boxes[0]->SetBox(float3(0), {40, 1, 40});

    int hits = 0;
    for (int round = 0; round < 3000; ++round) {
        // One box per round is moved, turned, scaled and perhaps hidden, so the query has to
        // follow changes and not just a fixed scene.
        Node& changed = Random::Pick(boxes)->node();
        changed.SetLocalPose(Random::insideUnitSphere() * 12.0f,
                             LookRotation(Random::onUnitSphere()),
                             float3(Random::Range(0.5f, 3.0f)));
        changed.SetActive(Random::value() < 0.8f);

        // Every fifth ray points straight down, with two direction components at zero, a case that
        // random directions hardly ever give.
        const float3 direction = round % 5 == 0 ? -kUp : Random::onUnitSphere();
        const Ray ray{Random::insideUnitSphere() * 20.0f, direction};
        float nearest = -1;
        for (BoxCollider* box : boxes) {
            const auto hit = box->running() ? box->Raycast(ray, 1e7f) : std::nullopt;
            if (hit && (nearest < 0 || hit->distance < nearest)) nearest = hit->distance;
        }
        const auto found = Physics::Raycast(ray, 1e7f);
        // Compared exactly, with -1 for no hit on both sides.
        ASSERT_EQ(found ? found->distance : -1, nearest) << "round " << round;
        hits += found.has_value();
    }
    // Guards against a run in which nearly all rays miss and the comparison proves little.
    EXPECT_GT(hits, 500);
}

}  // namespace
