/*
 * Reads the clocks and turns each frame's length into scaled time, unscaled time and a number of
 * physics steps.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <ctime>
#include <utility>

using namespace std::chrono;

double SystemClock::NextFrame() {
    const double now = Read();
    const double before = std::exchange(lastFrame_, now);
    // The first frame has no predecessor, so it counts as one physics step.
    return before == 0 ? Time::kFixedDeltaTime : now - before;
}

double SystemClock::Read() {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::Now() {
    const auto now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return LocalTime(duration_cast<milliseconds>(now.time_since_epoch()) +
                     seconds(local.tm_gmtoff));
}

double ScriptedClock::NextFrame() {
    now += duration_cast<milliseconds>(duration<double>(frameSeconds));
    return frameSeconds;
}

float Time::deltaTime() {
    return Instance()->inPhysicsStep_ ? kFixedDeltaTime : Instance()->delta_;
}

int Time::BeginFrame() {
    ++frameCount_;
    unscaledDelta_ = std::min(static_cast<float>(clock_.NextFrame()), kMaxDeltaTime);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    unsteppedTime_ += delta_;
    const int steps = static_cast<int>(unsteppedTime_ / kFixedDeltaTime);
    // The remainder is carried over. At 60 frames a second and normal speed, the first 1/60 s
    // holds no step of 1/50 s; the second brings the sum to 0.033, which gives one step and leaves
    // 0.013.
    unsteppedTime_ -= steps * double{kFixedDeltaTime};
    return steps;
}
