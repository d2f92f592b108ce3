/*
 * Boots the game and steps it frame by frame to check the order of the start-up and the hand-over
 * to the world. With Launch::Later the test calls BootGame itself and can see the states between
 * frames. The boot object moves through its states, starts the world late, and gives up its audio
 * listener when the world runs.
 */
#include "world/boot_master.h"

#include <gmock/gmock.h>

#include "content/default_town.h"
#include "engine/audio/audio_source.h"
#include "graph/graph.h"
#include "layout/scenes.h"
#include "support/test_game.h"
#include "ui/ui_master.h"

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

    // One frame turns the world on and the boot's listener off, but the world's own state does not
    // move until the frame after.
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
    // Loads the main scene before the boot has run a frame, so the start-up finds it there. A
    // second load would show as a second WorldMaster under the root.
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
    // The town must also be the default one when the game starts again after the first run.
    game.Restart();
    EXPECT_EQ(game.Town().voxels, DefaultTown().voxels);
}

// The start-up passes each state of its table in order, one step a frame: the screen has been set
// up, and has taken the dimmer and the loading screen, when the world is started.
TEST(BootMasterTest, EachStateOfTheStartUpComesInTheOrderOfTheTable) {
    using State = BootMaster::State;
    TestGame game(TestGame::Launch::Later);
    BootGame();
    const BootMaster& boot = *BootMaster::Instance();
    std::vector<State> seen{boot.state};
    // The limit ends the loop if the start-up gets stuck, and the list below then fails for want
    // of Done.
    for (int i = 0; i < 100 && boot.state != State::Done; ++i) {
        game.RunFrames();
        // Only changes are noted, so a state that lasts several frames is listed once, while two
        // states passed within one frame would lose the first and fail the list.
        if (boot.state != seen.back()) seen.push_back(boot.state);
        if (boot.state == State::WorldMasterStart) {
            EXPECT_EQ(boot.uiMaster->dim, boot.dim);
            EXPECT_EQ(boot.uiMaster->loadingUi, boot.loadingUi);
            EXPECT_TRUE(boot.uiMaster->running());
            EXPECT_FALSE(boot.worldMaster->running());
        }
    }
    EXPECT_THAT(seen, testing::ElementsAre(State::Start, State::Loading, State::UiSetup,
                                           State::WorldMasterStart, State::Being, State::Done));
    // Done is final: further frames do not start the sequence again.
    game.RunFrames(3);
    EXPECT_EQ(boot.state, State::Done);
}

}  // namespace
