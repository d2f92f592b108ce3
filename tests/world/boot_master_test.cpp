#include "world/boot_master.h"

#include <gtest/gtest.h>

#include "content/default_town.h"
#include "engine/audio/audio_source.h"
#include "graph/graph.h"
#include "layout/scenes.h"
#include "support/test_game.h"

namespace {

using namespace Vellmark;

TEST(BootMasterTest, TheWorldSleepsUntilItsStartAndLoadsAFrameLater) {
    TestGame game(TestGame::Launch::Later);
    BootGame();
    const BootMaster& boot = *BootMaster::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return boot.state == BootMaster::State::WorldMasterStart; }));
    const WorldMaster& world = *boot.worldMaster;
    EXPECT_FALSE(world.running());
    EXPECT_TRUE(boot.audioListener->running());

    game.RunFrames();
    EXPECT_TRUE(world.running());
    EXPECT_FALSE(boot.audioListener->running());
    EXPECT_EQ(world.state, WorldMaster::State::DoNothing);

    game.RunFrames();
    EXPECT_NE(world.state, WorldMaster::State::DoNothing);
}

TEST(BootMasterTest, AMainSceneThatIsThereAlreadyIsNotLoadedAgain) {
    TestGame game(TestGame::Launch::Later);
    BootGame();
    Scene::Instance()->Load(BootMaster::kMainScene);
    game.RunFrames(10);
    EXPECT_EQ(BootMaster::Instance()->state, BootMaster::State::Done);
    std::vector<WorldMaster*> worlds;
    game.root().CollectInChildren(worlds);
    EXPECT_EQ(worlds.size(), 1u);
}

TEST(BootMasterTest, ANewPlayerGetsTheDefaultTown) {
    TestGame game;
    EXPECT_EQ(game.Town().voxels, DefaultTown().voxels);
    game.Restart();
    EXPECT_EQ(game.Town().voxels, DefaultTown().voxels);
}

}  // namespace
