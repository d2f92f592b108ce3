#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/sole_instance.h"

// The date and time on the player's wall.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Where all time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the last call, which is made once a frame.
    virtual double NextFrame() = 0;
    // Steadily rising seconds, for stopwatches.
    virtual double Read() = 0;
    virtual LocalTime Now() = 0;
};

class SystemClock final : public Clock {
public:
    double NextFrame() override;
    double Read() override;
    LocalTime Now() override;

private:
    double lastFrame_ = 0;
};

// A clock for tests and tools. Every reading advances the stopwatch a little, so that a time budget
// cuts the work at repeatable places and no wait can spin for ever.
class ScriptedClock final : public Clock {
public:
    double frameSeconds = 1.0 / 60;
    double secondsPerReading = 20e-6;
    LocalTime now =
        std::chrono::local_days(std::chrono::year(2024) / 5 / 6) + std::chrono::hours(12);

    double NextFrame() override;
    double Read() override { return reading_ += secondsPerReading; }
    LocalTime Now() override { return now; }

private:
    double reading_ = 0;
};

// The time of the present frame, in seconds. Game time is slowed by the time scale; unscaled time
// is not.
class Time : public SoleInstance<Time> {
public:
    static constexpr float kFixedDeltaTime = 1.0f / 50;
    // A longer frame counts as this long, so that a stall does not make things jump.
    static constexpr float kMaxDeltaTime = 1.0f / 3;

    explicit Time(Clock& clock) : clock_(clock) {}

    // kFixedDeltaTime during a physics step.
    static float deltaTime();
    static float unscaledDeltaTime() { return Instance()->unscaledDelta_; }
    // Since the first scene was loaded.
    static float time() { return static_cast<float>(Instance()->time_); }
    static float unscaledTime() { return static_cast<float>(Instance()->unscaledTime_); }
    static int frameCount() { return Instance()->frameCount_; }
    static float timeScale() { return Instance()->timeScale_; }
    static void SetTimeScale(float scale) { Instance()->timeScale_ = scale; }
    static LocalTime Now() { return Instance()->clock_.Now(); }

private:
    friend class Engine;
    friend class Stopwatch;

    // Returns how many physics steps fall in the new frame.
    int BeginFrame();

    Clock& clock_;
    double time_ = 0, unscaledTime_ = 0, unsteppedTime_ = 0;
    float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    int frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

class Stopwatch {
public:
    void Restart() { start_ = Read(); }
    // Whole milliseconds since Restart.
    int64_t elapsedMilliseconds() const { return static_cast<int64_t>((Read() - start_) * 1000); }

private:
    static double Read() { return Time::Instance()->clock_.Read(); }

    double start_ = 0;
};
