#include "life/flier.h"

#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace Vellmark::Life {

bool Flier::stepIsDue() const {
    return Time::time() > time + dt;
}

float Flier::progress() const {
    return Clamp01((Time::time() - time) / dt);
}

void Flier::BeginStep() {
    time += dt;
    posMid += velocityNext;
    velocityPrev = velocityNext;
    rotation0 = rotation1;
}

void Flier::PlaceAtRest(float3 position, quaternion rotation) {
    pos = posMid = position;
    velocityPrev = velocityNext = float3(0);
    rotation0 = rotation1 = rotation;
    node().SetPosition(position);
    node().SetRotation(rotation);
}

// The quadratic Bezier curve, written about its middle point so that an animal at rest is exactly
// still.
void Flier::Show(Node& shown) {
    const float k = progress();
    pos = posMid + 0.5f * (k * k * velocityNext - (1 - k) * (1 - k) * velocityPrev);
    shown.SetPosition(pos);
    shown.SetRotation(Nlerp(rotation0, rotation1, k));
}

}  // namespace Vellmark::Life
