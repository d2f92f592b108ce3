/*
 * Boots the game frame by frame until its boot state is done, then hands the world it built to
 * TestWorld's helpers, which work on world_.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include "layout/scenes.h"
#include "world/boot_master.h"

using namespace Vellmark;

TestGame::TestGame(Output output, int2 screenSize, Launch launch)
    : TestWorld(NoWorld(), output, screenSize) {
    if (launch == Launch::Now) Boot();
}

void TestGame::Boot() {
    BootGame();
    const BootMaster& boot = *BootMaster::Instance();
    engine().SetDrawing(false);
    if (!RunUntil([&] { return boot.state == BootMaster::State::Done; })) {
        throw std::runtime_error("the game did not start");
    }
    world_ = boot.worldMaster;
    if (world_->state != WorldMaster::State::DoNothing) Settle();

    // The dimmer fades after the loading screen, and blocks the pointer until it has.
    engine().SetDrawing(false);
    RunSeconds(1);
    engine().SetDrawing(true);
}

void TestGame::Restart(Launch launch) {
    TestEngine::Restart();
    // The old world went with its engine; with Later the pointer stays null until Boot.
    world_ = nullptr;
    if (launch == Launch::Now) Boot();
}
