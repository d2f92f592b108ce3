/*
 * Steps the running tweens once per call; stopping merely clears the subject, and the entry is
 * erased at the end of Step, so a callback may stop its own tween while it runs.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/time.h"

void Tweens::Play(const void* subject, Tween tween) {
    Stop(subject);
    Instance()->running_.push_back({subject, std::move(tween)});
}

void Tweens::Stop(const void* subject) {
    for (Running& running : Instance()->running_) {
        if (running.subject == subject) running.subject = nullptr;
    }
}

void Tweens::Step() {
    // Those that a callback starts wait for the next frame.
    auto running = running_.begin();
    // The count is taken beforehand, and appending to a list leaves the iterator valid.
    for (size_t left = running_.size(); left > 0; --left, ++running) {
        if (running->subject) RunGuarded([&] { Advance(*running); });
    }
    running_.remove_if([](const Running& entry) { return !entry.subject; });
}

void Tweens::Advance(Running& running) {
    const Tween& tween = running.tween;
    running.elapsed += Time::deltaTime();
    if (tween.backAndForth && tween.seconds > 0) {
        running.elapsed = std::fmod(running.elapsed, 2 * tween.seconds);
        // Progress rises and falls: with 2 seconds, elapsed 3 gives 1 - |1.5 - 1| = 0.5.
        tween.show(1 - std::abs(running.elapsed / tween.seconds - 1));
    } else if (running.elapsed < tween.seconds) {
        tween.show(running.elapsed / tween.seconds);
    } else {
        // Cleared first, so the tween has ended even if a callback throws.
        running.subject = nullptr;
        tween.show(1);
        if (tween.onComplete) tween.onComplete();
    }
}
