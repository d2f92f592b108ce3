#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Vellmark {
class PropPlacer;
}

namespace Vellmark::Props {

class PropNode;

// A box that the PropNode beside it claims. A node may have several.
class PropCollider final : public Component {
public:
    enum class Layer : uint8_t {
        Object,  // keeps clear of other objects, of paths and of steps
        Door,
        Path,    // keeps clear of objects, but not of other paths
        Anchor,  // how far a wire may reach
        InWall,
        Step,
        Unclear6,  // these two meet nothing: they only let the node be found in the grid
        Self,
    };

    PropCollider() = default;
    PropCollider(Layer layer, const Bounds& localBounds) : layer(layer), localBounds(localBounds) {}

    Layer layer = Layer::Object;
    Bounds localBounds;
    // As it stood when its node was last registered.
    Bounds worldBounds;

    // The layers that a box of this one keeps clear of, or reaches, one bit for each.
    static constexpr uint8_t LayersMet(Layer layer) {
        const auto bit = [](Layer met) { return static_cast<uint8_t>(1 << static_cast<int>(met)); };
        switch (layer) {
            case Layer::Object: return bit(Layer::Object) | bit(Layer::Path) | bit(Layer::Step);
            case Layer::Path: return bit(Layer::Object);
            case Layer::Step: return bit(Layer::Step) | bit(Layer::Object);
            case Layer::Door:
            case Layer::Anchor:
            case Layer::InWall: return bit(layer);
            default: return 0;
        }
    }
    static constexpr bool IsAmong(Layer layer, uint8_t layers) {
        return (layers >> static_cast<int>(layer) & 1) != 0;
    }
    static constexpr bool Collides(Layer layer0, Layer layer1) {
        return IsAmong(layer1, LayersMet(layer0));
    }

    // Takes the cube from -1 to 1 onto the box in the world. An anchor's box is the rhombus between
    // the middles of its four upright sides.
    float4x4 GetMatrix() const;
    void CalculateWorldBounds();

    // Known from the node's first registration on, and so for every box in the grid.
    PropNode& propNode() const { return *propNode_; }

private:
    friend class Vellmark::PropPlacer;

    PropNode* propNode_ = nullptr;
    // Kept with `worldBounds`. Getting another parent changes a pose by a rounding error, which is
    // enough for a box to miss a cell that lists it.
    float4x4 worldBox_;
};

}  // namespace Vellmark::Props
