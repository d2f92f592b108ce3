/*
 * Packs a prop's pose into bytes and unpacks it into a matrix, halving scales on the way in and
 * doubling them on the way out.
 */
#include "props/prop_placement.h"

#include <cmath>

namespace Vellmark {
namespace {

// Packed scales reach up to 1, real ones twice as far.
constexpr float kScaleRange = 2;

uint8_t PackAngle(float degrees) {
    // Floor brings negative angles into range too: -90 becomes 270, and then byte 192.
    const float turned = degrees - 360 * std::floor(degrees / 360);
    // 359.9 rounds to 256, which the cast wraps to 0, the same direction.
    return static_cast<uint8_t>(std::lround(turned * PropPlacement::angleToByte));
}

}  // namespace

PropPlacement PropPlacement::Pack(Prop* prop, float3 position, float3 scale, float3 degrees) {
    return {.pos = Qz::Utils::SbyteFloat3(position),
            .scale = Qz::Utils::ByteFloat3(scale / kScaleRange),
            .rotationByte = {PackAngle(degrees.x), PackAngle(degrees.y), PackAngle(degrees.z)},
            .prop = prop};
}

float3 PropPlacement::rotation() const {
    return float3(rotationByte.x, rotationByte.y, rotationByte.z) * byteToAngle;
}

float4x4 PropPlacement::GetMatrix() const {
    return Trs(float3(pos), EulerRotation(rotation()), float3(scale) * kScaleRange);
}

}  // namespace Vellmark
