#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "props/prop_interfaces.h"

namespace Vellmark::Life {

class Bird;

// A perch on a prop. Its node also carries a PropNode and a PropCollider, and no mesh. The node's
// -x points away from the surface; a bird on a level one looks along its -y.
class BirdLanding final : public Component, public Props::IPropEnabled {
public:
    Bird* bird = nullptr;  // sits here, or is on its way
    // The landings nearby that have a bird, this one included.
    int neighbourCount = 0;
    float3 normal;
    int takenSlot = -1;  // in the flock's list of landings that have a bird

    float3 pos() const;
    // What a cluster of new birds is centred on.
    float3 sortPos() const { return pos() + 0.1f * normal; }
    // What an approaching bird aims at.
    float3 targetPos() const { return pos() + 0.3f * normal; }

    void OnFirstTurnedOn(WorldMaster& master) override;
    void OnTurnedOn(WorldMaster& master) override;
    void OnTurnedOff(WorldMaster& master) override;
};

}  // namespace Vellmark::Life
