/*
 * Runs a thread that looks at the frame count every 120 s and aborts the process, after printing
 * the trail, when the count has not moved since the last look.
 */
#include "play/monkey/watchdog.h"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

namespace {

// Far longer than the slowest frame under the sanitizers, on a busy machine.
constexpr std::chrono::seconds kLongestFrame{120};

}  // namespace

Watchdog::Watchdog(std::function<std::string()> trail)
    : trail_(std::move(trail)), thread_(&Watchdog::Watch, this) {}

Watchdog::~Watchdog() {
    {
        // Under the lock, the flag cannot change between the thread's test of it and its sleep,
        // which would lose the wake-up.
        const std::scoped_lock lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    // No count equals -1, so the first look only records. A hang is found 120 to 240 s after the
    // last frame.
    for (int64_t seen = -1; !stop_;) {
        if (seen == pats_) {
            fmt::print(stderr, "{}\nfound: no frame has ended in {} s\n", trail_(),
                       kLongestFrame.count());
            std::fflush(stderr);
            std::abort();
        }
        seen = pats_;
        wake_.wait_for(lock, kLongestFrame, [this] { return stop_; });
    }
}
