// The two ways in which a component of a prop template takes part in the life of its instances.
#pragma once

class Node;

namespace Vellmark {
class WorldMaster;
class XorshiftRandom;
}  // namespace Vellmark

namespace Vellmark::Props {

// Varies an instance when it is placed, and undoes that when it goes back to its pool.
class IPropModifier {
public:
    virtual void Apply(WorldMaster& master, XorshiftRandom& random) = 0;
    // `srcT` is the part of the template that the component's own node was copied from.
    virtual void Reset(WorldMaster& master, const Node& srcT) = 0;

protected:
    ~IPropModifier() = default;
};

// Hears when the PropNode beside it is shown and hidden. Only the first on a node does.
class IPropEnabled {
public:
    // Before the first OnTurnedOn of each placement.
    virtual void OnFirstTurnedOn(WorldMaster& master) = 0;
    virtual void OnTurnedOn(WorldMaster& master) = 0;
    virtual void OnTurnedOff(WorldMaster& master) = 0;

protected:
    ~IPropEnabled() = default;
};

}  // namespace Vellmark::Props
