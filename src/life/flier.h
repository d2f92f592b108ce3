#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Vellmark::Life {

// An animal that decides where to go only once a step, and is shown on a smooth curve in between.
// The curve runs from half of `velocityPrev` before `posMid` to half of `velocityNext` beyond it.
class Flier : public Component {
public:
    static constexpr float dt = 0.3f;  // the seconds of a step

    quaternion rotation0, rotation1;  // at the step's start and end
    float3 posMid;
    float3 velocityPrev, velocityNext;  // units a step
    float3 pos;                         // where it is shown
    float time = 0;                     // when the step began

    bool stepIsDue() const;
    // Through the present step, from 0 to 1.
    float progress() const;

    // The new step goes straight on until `velocityNext` and `rotation1` are changed.
    void BeginStep();
    void PlaceAtRest(float3 position, quaternion rotation);
    // Brings `pos` up to date, and puts the node there.
    void Show(Node& shown);
};

inline float3 MoveTowards(float3 from, float3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep ? to : Lerp(from, to, maxStep / distance);
}

}  // namespace Vellmark::Life
