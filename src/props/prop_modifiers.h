// What a template can ask to have done to its parts when an instance is placed.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "props/prop_interfaces.h"

namespace Vellmark::Props {

// The mesh beside it takes the colour of the placement's block.
class PropColoredMesh final : public Component {};

// Sizes, turns and shifts its part a little, so that no two instances look stamped.
class PropTransformer final : public Component, public IPropModifier {
public:
    // The part is bent into the quad by itself, and does not just go with its parent.
    bool fitInSquare = false;
    // Each reaches as far to either side, and draws nothing from the generator while it is zero.
    float scaleVariance = 0;     // in doublings
    float rotationVariance = 0;  // in degrees about its own up axis
    float3 posVariance;          // along its own axes

    void Apply(WorldMaster& master, XorshiftRandom& random) override;
    void Reset(WorldMaster& master, const Node& srcT) override;
};

// Every vane of the town shows the same north and the same wind.
class WindVane final : public Component, public IPropModifier {
public:
    Node* compass = nullptr;
    Node* rotator = nullptr;

    void Apply(WorldMaster& master, XorshiftRandom& random) override;
    void Reset(WorldMaster&, const Node&) override {}
    void Relink(const CopyMap& copies) override;
};

}  // namespace Vellmark::Props
