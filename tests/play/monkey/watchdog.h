#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Ends the process when the game has been stuck within a frame for too long, and says what led
// there. An endless loop would otherwise look like a long run.
class Watchdog {
public:
    explicit Watchdog(std::function<std::string()> trail);
    Watchdog(const Watchdog&) = delete;
    ~Watchdog();

    // A frame has ended.
    void Pat() { ++pats_; }

private:
    void Watch();

    std::function<std::string()> trail_;
    std::atomic<int64_t> pats_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};
