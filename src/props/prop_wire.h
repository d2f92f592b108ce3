// Garlands and laundry lines, which the placer strings between anchors that face each other. A wire
// stands half way between its ends, with z pointing from `anchor0` to `anchor1`.
#pragma once

#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "props/prop_interfaces.h"

namespace Vellmark::Props {

class PropNode;
class PropWireAnchor;

// On the root of a wire template. The ends are set while it hangs.
class PropWire final : public Component {
public:
    PropWireAnchor* anchor0 = nullptr;  // the one with the smaller x
    PropWireAnchor* anchor1 = nullptr;
};

// Stands beside a PropNode and a box of the anchor layer. Its right axis points into its wall.
class PropWireAnchor final : public Component {
public:
    const PropWire* srcWire = nullptr;      // only anchors of one template are joined
    PropNode* wireConnectorNode = nullptr;  // motivated by each wire that shows
    float3 connectPos;

    std::vector<PropWire*> propWires;
    uint8_t voxelType = 0;  // of the placement's block

    // That of its block, or the first for a block that has none.
    int paletteColor() const;

    void Relink(const CopyMap& copies) override;
};

// Builds a sagging ribbon, of which every second stretch is a flag in the colour of either end. Its
// template's renderer has no mesh.
class PropWireFlagMesh final : public Component, public IPropModifier {
public:
    // A flag runs from u = x to u = z; v is y along the line and w along the lower edge.
    float4 uv;

    void Setup(WorldMaster& master, const PropWire& wire, float length);
    void Apply(WorldMaster&, XorshiftRandom&) override {}
    void Reset(WorldMaster& master, const Node& srcT) override;
};

// Stretches one of the world's laundry meshes between the ends. Its place decides which.
class PropWireItalianMesh final : public Component, public IPropModifier {
public:
    void Setup(WorldMaster& master, const PropWire& wire, float length);
    void Apply(WorldMaster&, XorshiftRandom&) override {}
    void Reset(WorldMaster&, const Node&) override {}
};

}  // namespace Vellmark::Props
