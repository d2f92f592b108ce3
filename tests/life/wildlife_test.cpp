// The animals in whole towns, on the game's own props.
#include <gtest/gtest.h>

#include "content/named_towns.h"
#include "engine/math/random.h"
#include "graph/graph.h"
#include "life/bird.h"
#include "life/bird_landing.h"
#include "life/butterfly.h"
#include "life/butterfly_landing.h"
#include "support/test_world.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;
using namespace Vellmark::Life;

class WildlifeTest : public testing::Test, public TestWorld {
protected:
    // Walks the whole scene below the world's node and drops what isn't running, which gives a
    // count that owes nothing to the flocks' own counters.
    template <class T>
    std::vector<T*> AllRunning() {
        std::vector<T*> found;
        world().node().CollectInChildren(found);
        std::erase_if(found, [](const T* component) { return !component->running(); });
        return found;
    }

    // Does at most one thing: rarely a load, at times an undo or redo, otherwise an edit with
    // about even odds of adding and removing. The roll also serves as the town's seed, so loads
    // repeat a few towns.
    void ActAtRandom() {
        const int roll = Random::Range(0, 100);
        if (roll < 3) return world().Load(RandomTown(*world().grid, roll, Random::Range(20, 150)));
        if (roll < 20) return world().maker->UndoCommand();
        if (roll < 30) return world().maker->RedoCommand();
        // Undo, redo and load are tried even during a load, but an edit needs a finished town with
        // something in it.
        if (world().loadUnderWay() || !graph().anyVoxels()) return;

        const Graphs::Corner& corner = Random::Pick(graph().allCorners());
        if (corner.voxels().empty()) return;
        // The emptiness check above makes back() valid. With a top at height 3, an addition goes
        // to 4 and a removal takes 3.
        const int top = corner.voxels().back().height;
        if (roll < 65) {
            Add(corner.hexPos, top + 1);
        } else {
            Remove(corner.hexPos, top);
        }
    }

    // A NaN fails these as well.
    void ExpectSoundPoses() {
        // A failed ASSERT leaves just this helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        for (const Flier* animal : AllRunning<Flier>()) {
            ASSERT_LT(glm::length(animal->node().position()), 200);
            ASSERT_NEAR(glm::length(animal->node().rotation()), 1, 1e-3f);
        }
    }

    BirdFlock& birds = *world().flock;
    ButterflyFlock& butterflies = *world().butterflyFlock;
};

TEST_F(WildlifeTest, ThirtyBlocksHaveBirdsAndASmallGardenHasAButterfly) {
    for (const uint32_t seed : {1, 2, 3}) {
        Load(RandomTown(*world().grid, seed, 30));
        EXPECT_GT(birds.activeBirdsCount, 0) << birds.birdLandingCount << " perches";
    }
    Load(NamedTown(*world().grid, "courtyard"));
    EXPECT_GT(butterflies.activeButterflies->childCount(), 0);
}

TEST_F(WildlifeTest, AStartledFlockFindsItsWayBackToASmallTown) {
    clock().frameSeconds = 0.1;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Load(RandomTown(*world().grid, seed, 40));
        engine().SetDrawing(false);
        // Once startled, the birds have to be assigned again until no active one is left without a
        // place.
        birds.UprootRadius(float3(0), 100, 1);
        EXPECT_TRUE(RunUntil([&] { return birds.assignedBirdsCount == birds.activeBirdsCount; }));
    }
}

TEST_F(WildlifeTest, TenMinutesOfEditsUndosAndLoadsLeaveEveryCountTrue) {
    Load(RandomTown(*world().grid, 1, 120));
    engine().SetDrawing(false);
    clock().frameSeconds = 0.1;
    for (int round = 0; round < 150; ++round) {
        ActAtRandom();
        // At most about two seconds pass, so the next edit often comes while animals are still
        // reacting to the last.
        RunFrames(Random::Range(1, 20));
        ASSERT_NO_FATAL_FAILURE(ExpectSoundPoses());
    }
    // Ten quiet minutes, 60 times 10 seconds, in which no edit disturbs the animals.
    for (int round = 0; round < 60; ++round) {
        RunSeconds(10);
        ASSERT_NO_FATAL_FAILURE(ExpectSoundPoses());
    }
    EXPECT_GT(birds.activeBirdsCount, 0);
    // The counters are compared with a fresh scan, so a landing counted twice or never discounted
    // shows up here.
    EXPECT_EQ(birds.birdLandingCount, std::ssize(AllRunning<BirdLanding>()));
    EXPECT_EQ(butterflies.landingCount, std::ssize(AllRunning<ButterflyLanding>()));

    world().maker->Clear();
    RunSeconds(60);
    EXPECT_EQ(int3(birds.birdLandingCount, birds.assignedBirdsCount, birds.activeBirdsCount),
              int3(0));
    // Birds are put away for reuse, so after the town is gone the parked ones must add up to all
    // that were ever made.
    EXPECT_EQ(birds.disabledBirds->childCount(), birds.totalBirdCount);
    EXPECT_EQ(butterflies.landingCount, 0);
    EXPECT_EQ(butterflies.activeButterflies->childCount(), 0);
}

}  // namespace
