/*
 * Checks particle bursts through their whole life: spawning, falling, striking colliders, drawing
 * and dying. Each test sets up the fixture's system, plays it, runs frames and then reads the
 * particles left or the contacts that its events passed on. A burst is 10 particles, which the
 * counts below rely on.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/gfx/camera.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/collider.h"
#include "support/test_engine.h"

namespace {

class ParticleSystemTest : public testing::Test, public TestEngine {
protected:
    // The members exist before this body runs. Particles start without speed, 1 away from the node
    // and level with it at height 2, so gravity or push alone decides their way down.
    ParticleSystemTest() {
        system.node().SetPosition({0, 2, 0});
        system.startSpeed = {0, 0};
        system.shape.scale = {1, 0, 1};
        system.lifetime = {5, 5};
    }

    // Thinner than a particle's way in one frame.
    BoxCollider& AddSlab(float2 fromToX, float top, int layer) {
        auto& slab = root().AddChild().Add<BoxCollider>();
        slab.node().SetLayer(layer);
        // The centre lies half the thickness lower, so that top is the height of the upper face.
        slab.SetBox({(fromToX.x + fromToX.y) / 2, top - 0.005f, 0},
                    {fromToX.y - fromToX.x, 0.01f, 9});
        return slab;
    }

    ParticleSystem& system = root().AddChild().Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstsAddUpStayBehindAndAreOneDrawWhileTheyLast) {
    root().AddChild().Add<Camera>().node().SetPosition({0, 2, -20});
    system.mesh = std::make_shared<Mesh>(
        MeshData{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .triangles = {0, 1, 2}});
    system.material = Material::FromShader("engine/blit");
    system.Play();
    system.node().SetPosition({3, 2, 0});
    system.Play();
    RunFrames();
    // The oldest particles come first. The first burst keeps its place in the world though the
    // node has moved by 3 since.
    EXPECT_NEAR(glm::distance(system.particles().front().position, {0, 2, 0}), 1, 1e-4f);
    EXPECT_NEAR(glm::distance(system.particles().back().position, {3, 2, 0}), 1, 1e-4f);
    EXPECT_EQ(engine().lastFrameStats().draws, 1);
    // Two bursts of 10 particles with one triangle each.
    EXPECT_EQ(engine().lastFrameStats().triangles, 20);

    for (int i = 0; i < 100; ++i) system.Play();
    EXPECT_EQ(system.particles().size(), ParticleSystem::kMaxParticles);

    RunSeconds(5.1f);
    EXPECT_EQ(engine().lastFrameStats().draws, 0);
    EXPECT_FALSE(system.running());
}

TEST_F(ParticleSystemTest, ParticlesComeToRestOnSolidsAndEachSolidIsReportedByItself) {
    // In the way of the fall but not in the mask, so the particles must pass it.
    AddSlab({-9, 9}, 1, /*layer=*/2);
    const BoxCollider *left = &AddSlab({-9, 0}, 0, 1), *right = &AddSlab({0, 9}, 0, 1);
    system.collisionMask = MaskOfLayer(1);
    system.gravity = 10;
    std::vector<std::vector<ParticleContact>> reports;
    // Copied, because the reports are read after the callback has returned.
    system.collided.Subscribe([&](auto all) { reports.emplace_back(all.begin(), all.end()); });
    system.Play();

    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }, 100));
    // All particles fall alike and land in the same frame, so one report is expected for each of
    // the two solids.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].size() + reports[1].size(), 10u);
    for (const auto& report : reports) {
        for (const ParticleContact& contact : report) {
            EXPECT_EQ(contact.collider, report.front().collider);
            EXPECT_EQ(contact.collider, contact.point.x < 0 ? left : right);
            // A fall of 2 under a gravity of 10 ends at sqrt(40), about 6.3; the contact carries
            // the velocity from before the bounce.
            EXPECT_NEAR(contact.velocity.y, -std::sqrt(2 * 10 * 2), 0.2f);
        }
    }
    EXPECT_GT(system.particles().front().velocity.y, 2) << "it bounces";

    RunSeconds(3);
    for (const auto& particle : system.particles())
        EXPECT_NEAR(particle.position.y, 0.005f, 0.005f);
}

TEST_F(ParticleSystemTest, ATriggerEndsTheParticlesThatNoSolidStopsFirst) {
    // The solid covers only the left half, 0.02 above the trigger. A particle may cross both in
    // one step, and there the solid has to win.
    AddSlab({-9, 0}, 0.02f, 1);
    AddSlab({-9, 9}, 0, 2).isTrigger = true;
    system.collisionMask = MaskOfLayer(1);
    system.triggerMask = MaskOfLayer(2);
    system.push = -20.0f * kUp;
    size_t entered = 0;
    system.enteredTrigger.Subscribe([&](auto contacts) { entered += contacts.size(); });
    system.Play();
    RunSeconds(1);

    EXPECT_GT(entered, 0u);
    EXPECT_GT(system.particles().size(), 0u);
    // Each particle is counted once: it either entered and ended or is still there.
    EXPECT_EQ(entered + system.particles().size(), 10u);
    for (const auto& particle : system.particles()) EXPECT_LT(particle.position.x, 0);
}

}  // namespace
