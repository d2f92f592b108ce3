#pragma once

#include <memory>

#include "engine/app/engine.h"
#include "engine/input/input_events.h"
#include "engine/scene/scene.h"
#include "engine/storage/scratch_folder.h"

// An engine with a scripted clock, a fixed seed and a data folder of its own, and a player's hands.
class TestEngine {
public:
    using Output = EngineSetup::Output;

    explicit TestEngine(Output output = Output::Nothing, int2 screenSize = {1280, 720});
    virtual ~TestEngine();

    Engine& engine() { return *engine_; }
    ScriptedClock& clock() { return *clock_; }
    Node& root() { return Scene::Instance()->root(); }
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // False when the condition still fails after that many frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int maxFrames = 5000);
    // Quits, and starts an empty engine on the same data folder and clock.
    void Restart();

    // Each of these runs the frames that it takes.
    void MoveMouse(float2 position);
    void Click(float2 position, MouseButton button = MouseButton::Left);
    void Drag(float2 from, float2 to, MouseButton button = MouseButton::Left, int steps = 8);
    void Tap(float2 position);
    void PressKey(const std::string& key);

    // The loudest of all that is playing, which is thereby played to its end.
    static float Loudness();

private:
    void Start();

    ScratchFolder folder_;
    Output output_;
    int2 screenSize_;
    std::shared_ptr<ScriptedClock> clock_ = std::make_shared<ScriptedClock>();
    std::unique_ptr<Engine> engine_;
};
