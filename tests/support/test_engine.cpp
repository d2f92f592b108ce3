/*
 * Runs the engine one scripted frame at a time and feeds it input as a player would. The folder
 * and the clock belong to the fixture, not to the engine, so they carry over when Restart builds a
 * new one. Input is pushed first and takes effect in the frames run after it.
 */
#include "support/test_engine.h"

#include <algorithm>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/input/input.h"

TestEngine::TestEngine(Output output, int2 screenSize) : output_(output), screenSize_(screenSize) {
    Start();
}

TestEngine::~TestEngine() = default;

void TestEngine::Start() {
    engine_ = std::make_unique<Engine>(EngineSetup{.output = output_,
                                                   .screenSize = screenSize_,
                                                   .dataFolder = folder_.path(),
                                                   .clock = clock_,
                                                   .randomSeed = 1});
}

void TestEngine::Restart() {
    // The old engine is destroyed before Start, whose assignment would otherwise build the new one
    // while the old still lives.
    engine_->Quit();
    engine_.reset();
    Start();
}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->RunFrame();
}

void TestEngine::RunSeconds(float seconds) {
    // Part of a frame counts as a whole one: 1.1 seconds at 0.25 a frame run 5 frames.
    RunFrames(static_cast<int>(std::ceil(seconds / clock_->frameSeconds)));
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) RunFrames();
    return condition();
}

void TestEngine::MoveMouse(float2 position) {
    Input::Push(MouseMoved{position});
    RunFrames();
}

void TestEngine::Click(float2 position, MouseButton button) {
    // With no steps the loop in Drag is skipped, and with it the division by steps.
    Drag(position, position, button, 0);
}

void TestEngine::Drag(float2 from, float2 to, MouseButton button, int steps) {
    MoveMouse(from);
    Input::Push(MouseButtonChanged{button, true});
    RunFrames();
    for (int i = 1; i <= steps; ++i) MoveMouse(Lerp(from, to, static_cast<float>(i) / steps));
    Input::Push(MouseButtonChanged{button, false});
    RunFrames();
}

void TestEngine::Tap(float2 position) {
    // Both events are queued before a frame runs.
    Input::Push(FingerChanged{0, FingerChanged::Down, position});
    Input::Push(FingerChanged{0, FingerChanged::Up, position});
    RunFrames(3);
}

void TestEngine::PressKey(const std::string& key) {
    Input::Push(KeyChanged{key, true});
    RunFrames();
    Input::Push(KeyChanged{key, false});
    RunFrames();
}

float TestEngine::Loudness() {
    std::vector<float2> samples(4 * AudioClip::kSampleRate);
    Mixer::Instance()->Mix(samples);
    return std::ranges::max(samples, {}, [](const float2& sample) { return sample.x; }).x;
}
