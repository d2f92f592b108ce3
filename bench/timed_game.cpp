/*
 * Steps the game by a fixed sixtieth of a second per frame, while work is measured on the system's
 * own clocks. The constructor boots the game and takes the world from BootMaster once that is
 * done; from then on the other methods advance everything through RunFrame. LoadSampleTown settles
 * first, so that earlier work is not charged to the load.
 */
#include "timed_game.h"

#include <ctime>

#include <fmt/format.h>

#include "economy/panel_ctrl.h"
#include "engine/storage/files.h"
#include "layout/scenes.h"
#include "world/boot_master.h"

using namespace Vellmark;

namespace {

constexpr int kFramesPerSecond = 60;

class SteadyFrames final : public Clock {
public:
    // The step ignores how long a frame really took, so RunSeconds(2) is 120 frames on a machine
    // of any speed.
    double NextFrame() override { return 1.0 / kFramesPerSecond; }
    double Read() override { return system_.Read(); }
    LocalTime Now() override { return system_.Now(); }

private:
    SystemClock system_;
};

double MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

double ProcessorMilliseconds() {
    // Leaves out the time this thread sleeps and the work of other threads.
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double WallMilliseconds() {
    return MillisecondsOf(CLOCK_MONOTONIC);
}

TimedGame::TimedGame(EngineSetup::Output output)
    : engine_({.output = output,
               .dataFolder = dataFolder_.path(),
               .clock = std::make_shared<SteadyFrames>(),
               .randomSeed = 1}) {
    BootGame();
    while (BootMaster::Instance()->state != BootMaster::State::Done) RunFrame();
    world_ = BootMaster::Instance()->worldMaster;
    PanelCtrl::Instance()->RemoveSetFrame(Panel::SignIn);
}

double TimedGame::RunFrame() {
    const double start = ProcessorMilliseconds();
    engine_.RunFrame();
    return ProcessorMilliseconds() - start;
}

double TimedGame::LoadSampleTown(int number) {
    Settle();
    RunSeconds(2);
    world_->Load(
        ReadTownFile(Files::assetFolder() / fmt::format("Town/Qmf{}.zelb", number)).value());
    double work = 0;
    while (world_->state != WorldMaster::State::Done) {
        const double frame = RunFrame();
        // The state is read after the frame, so a frame that ends in AwaitDim is left out and the
        // one that leaves it is counted.
        if (world_->state != WorldMaster::State::AwaitDim) work += frame;
    }
    Settle();
    return work;
}

void TimedGame::Settle() {
    while (world_->state != WorldMaster::State::Done || !world_->notLoading()) RunFrame();
}

void TimedGame::RunSeconds(int seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) RunFrame();
}
