#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Vellmark {

// Marks the root of a prop template, and of every instance made from one. The root also carries a
// PropNode.
class Prop final : public Component {
public:
    // Of an instance: its template, by which it finds its pool.
    const Prop* srcProp = nullptr;
    // Block type t may carry the prop when bit t % 4 is set.
    uint8_t voxelTypeMask = 0xFF;

    bool Suits(int voxelType) const { return voxelTypeMask >> voxelType % 4 & 1; }
};

}  // namespace Vellmark
