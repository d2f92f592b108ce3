#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/time.h"
#include "engine/gfx/draw_stats.h"
#include "engine/gfx/picture.h"

struct EngineSetup {
    enum class Output {
        Window,     // with sound, if there is a device for it
        Offscreen,  // real OpenGL without a window
        Nothing,    // the device that only counts
    };

    Output output = Output::Window;
    std::string title;
    int2 screenSize{1280, 720};
    std::filesystem::path dataFolder;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::optional<uint32_t> randomSeed;
};

// Owns the engine's services, each of which is reached through its own class, and runs the frames.
// There is one at a time.
class Engine {
public:
    // Throws std::runtime_error, in words for the player, when there is no display or no OpenGL.
    explicit Engine(EngineSetup setup);
    ~Engine();

    // Input; start hooks; physics steps; pointer events; steps; routines and tweens; late steps;
    // drawing.
    void RunFrame();
    // Runs frames at a capped rate until the window closes or a signal or the game asks to quit.
    void Run();
    // Calls the quit hooks and writes the preferences. Run ends with it.
    void Quit();

    // With drawing off a frame does all else, which is how tests reach the frame they want to see.
    void SetDrawing(bool drawing);
    const DrawStats& lastFrameStats() const;
    // The last frame drawn.
    Picture ReadScreen();

private:
    struct Services;

    void RunPhysicsSteps(int count);
    void Draw();

    std::unique_ptr<Services> services_;
};
