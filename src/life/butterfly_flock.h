#pragma once

#include <cstdint>

#include "engine/gfx/resources.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Vellmark {
class WorldMaster;
}

namespace Vellmark::Life {

class Butterfly;
class ButterflyLanding;

// The town's butterflies, about one to twenty blossoms. Each keeps to one landing at a time: it
// flutters over it, settles on it now and then, or moves on to one nearby.
class ButterflyFlock final : public UniqueComponent {
public:
    enum class State : uint8_t {
        Flying,
        Stopping,  // comes down on its landing
        Stopped,
    };

    WorldMaster* master = nullptr;
    const Butterfly* srcButterfly = nullptr;
    MeshPtr flapMesh, sitMesh, sitFlapMesh;
    Node* activeButterflies = nullptr;
    Node* disabledButterflies = nullptr;  // parked for reuse

    int landingCount = 0;

    void AddLanding(ButterflyLanding& landing);
    void RemoveLanding(ButterflyLanding& landing);
    // Parks every butterfly. Each keeps its landing until that is turned off.
    void OnReset();

    void OnUpdate();

private:
    static void SetLanding(Butterfly& butterfly, ButterflyLanding* landing);
    static void SetButterfly(ButterflyLanding& landing, Butterfly* butterfly);
    Butterfly& TakeButterfly();
    void Park(Butterfly& butterfly);

    void Step(Butterfly& butterfly);
    void Rest(Butterfly& butterfly) const;
    void FindNewLanding(Butterfly& butterfly) const;
    void Fly(Butterfly& butterfly) const;
    void Alight(Butterfly& butterfly, float3 seat) const;
    void Wander(Butterfly& butterfly, float3 toGoal) const;
    void ChangeLanding(Butterfly& butterfly) const;
};

}  // namespace Vellmark::Life
