#pragma once

#include "engine/scene/node.h"
#include "life/bird_flock.h"
#include "life/flier.h"

class MeshRenderer;

namespace Vellmark::Life {

class Bird final : public Flier {
public:
    // Of its origin over its perch, at a scale of 1.
    static constexpr float kSeatHeight = 0.04f;

    Node* body = nullptr;  // what is moved
    // The last pose shrinks away during a step, while the next one grows.
    MeshRenderer* mf0 = nullptr;
    MeshRenderer* mf1 = nullptr;

    // Of the step that ended, and of the coming one.
    BirdFlock::State statePrev = BirdFlock::State::Boiding;
    BirdFlock::State stateNext = BirdFlock::State::Boiding;
    float lastActionTime = 0;  // its waits count from here
    BirdLanding* landing = nullptr;

    // What its wings must do in this step: carry it, and change its course.
    float3 lift() const { return velocityNext - velocityPrev + 0.5f * kUp; }

    // Shows the old pose as well, if the step has changed it.
    void BeginCrossFade() const;
    void Display();

    void Relink(const CopyMap& copies) override;
};

}  // namespace Vellmark::Life
