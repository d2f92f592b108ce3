#pragma once

#include "engine/scene/component.h"
#include "props/prop_interfaces.h"

namespace Vellmark::Life {

class Butterfly;

// A blossom for a butterfly, which sits on the side of its node's y. The node also carries a
// PropNode and a PropCollider, and no mesh.
class ButterflyLanding final : public Component, public Props::IPropEnabled {
public:
    Butterfly* butterfly = nullptr;  // sits here, or flutters about it

    void OnFirstTurnedOn(WorldMaster& /*master*/) override {}
    void OnTurnedOn(WorldMaster& master) override;
    void OnTurnedOff(WorldMaster& master) override;
};

}  // namespace Vellmark::Life
