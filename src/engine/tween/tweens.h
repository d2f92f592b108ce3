#pragma once

#include <functional>
#include <list>

#include "engine/base/sole_instance.h"

// A linear change over game time.
struct Tween {
    float seconds = 0;
    // Called once a frame with the progress, 0 to 1.
    std::function<void(float)> show;
    std::function<void()> onComplete;
    // Swings between the ends for ever, and so never completes.
    bool backAndForth = false;
};

// Runs the tweens, whether or not what they change is active.
class Tweens : public SoleInstance<Tweens> {
public:
    // `subject` names what is changed, and must outlive the tween or be stopped. A subject has one
    // tween at a time: the former ends where it is, without completing.
    static void Play(const void* subject, Tween tween);
    static void Stop(const void* subject);

private:
    friend class Engine;

    struct Running {
        const void* subject;  // null once ended
        Tween tween;
        float elapsed = 0;
    };

    void Step();
    static void Advance(Running& running);

    // A list, since callbacks start tweens while it is walked.
    std::list<Running> running_;
};
