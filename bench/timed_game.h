#pragma once

#include "engine/app/engine.h"
#include "engine/storage/scratch_folder.h"
#include "world/save_data.h"
#include "world/world_master.h"

// The processor time of this thread, which other programs on the machine hardly disturb.
double ProcessorMilliseconds();
double WallMilliseconds();

// The whole game with no panel open. Its frames are a sixtieth of a second of game time each, and
// its time budget is the real one.
class TimedGame {
public:
    // Plays until the start-up sequence is through.
    explicit TimedGame(EngineSetup::Output output);

    Engine& engine() { return engine_; }
    Vellmark::WorldMaster& world() { return *world_; }

    // Each of these returns the processor's milliseconds.
    double RunFrame();
    // From Load until the pipeline is done, without the wait for the dimmer.
    double LoadSampleTown(int number);

    // Until the pipeline rests and the loading screen is gone.
    void Settle();
    void RunSeconds(int seconds);

private:
    ScratchFolder dataFolder_;
    Engine engine_;
    Vellmark::WorldMaster* world_ = nullptr;
};
