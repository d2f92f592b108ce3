#pragma once

#include "core/packed_fractions.h"
#include "engine/math/vectors.h"

namespace Vellmark {

class Prop;

// Where a prop stands in a module, in the module's cell-centred space.
struct PropPlacement {
    static constexpr float byteToAngle = 360.0f / 256;
    static constexpr float angleToByte = 256.0f / 360;

    // Rounds to what the bytes can hold: a position within ±0.5, a scale from 0 to just under 2,
    // and Euler angles in degrees.
    static PropPlacement Pack(Prop* prop, float3 position, float3 scale = float3(1),
                              float3 degrees = float3(0));

    // Euler angles in degrees.
    float3 rotation() const;
    float4x4 GetMatrix() const;

    Qz::Utils::SbyteFloat3 pos;
    Qz::Utils::ByteFloat3 scale;  // halved
    Qz::Utils::ByteFloat3 rotationByte;
    Prop* prop = nullptr;  // the template
    // The module corner whose block colours the prop and must suit the template's mask, or -1.
    int8_t corner = -1;
    uint8_t prioAdd = 0;  // added to the priority of the template's root
};

}  // namespace Vellmark
