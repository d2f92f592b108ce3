// Hex coordinates. A cube position has x + y + z = 0; an axial one leaves out z. In the hex plane,
// neighbouring cells lie one unit apart; its x and y are the world's x and z.
//
// Saved towns depend on the exact bits of the axes and on the order of the sums.
#pragma once

#include "engine/math/vectors.h"

namespace Qz::Hex::HexMath {

// (hexAxisLength, 0) turned by 0, 120 and 240 degrees in single precision, so not quite symmetric.
constexpr float hexAxisLength = 0.57735026f;
inline constexpr float2 hexAxisX{hexAxisLength, 0};
inline constexpr float2 hexAxisY{-0.28867516f, 0.49999997f};
inline constexpr float2 hexAxisZ{-0.28867507f, -0.5f};

constexpr int3 GetHex3(int2 hex2) {
    return {hex2.x, hex2.y, -hex2.x - hex2.y};
}
constexpr float3 GetHex3(float2 hex2) {
    return {hex2.x, hex2.y, 0 - hex2.x - hex2.y};
}
constexpr int2 GetHex2(int3 hexPos) {
    return {hexPos.x, hexPos.y};
}
constexpr float2 GetHex2(float3 hexPos) {
    return {hexPos.x, hexPos.y};
}

inline float2 HexToPlane(float3 hexPos) {
    return hexPos.y * hexAxisY + hexPos.x * hexAxisX + hexPos.z * hexAxisZ;
}

inline float2 HexToPlane(float2 hexPos) {
    return HexToPlane(GetHex3(hexPos));
}

inline float3 PlaneToHex(float2 planePos) {
    return 2.0f * float3(glm::dot(planePos, hexAxisX), glm::dot(planePos, hexAxisY),
                         glm::dot(planePos, hexAxisZ));
}

constexpr float3 PlaneToWorld(float2 planePos, float y = 0) {
    return {planePos.x, y, planePos.y};
}
constexpr float2 WorldToPlane(float3 worldPos) {
    return {worldPos.x, worldPos.z};
}

// Turns by 60 degrees, as seen from above.
template <class Scalar>
constexpr glm::vec<3, Scalar> RotateCW(glm::vec<3, Scalar> hexPos) {
    return {-hexPos.z, -hexPos.x, -hexPos.y};
}
template <class Scalar>
constexpr glm::vec<3, Scalar> RotateCCW(glm::vec<3, Scalar> hexPos) {
    return {-hexPos.y, -hexPos.z, -hexPos.x};
}
constexpr int2 RotateCW(int2 hexPos) {
    return {hexPos.x + hexPos.y, -hexPos.x};
}
constexpr int2 RotateCCW(int2 hexPos) {
    return {-hexPos.y, hexPos.x + hexPos.y};
}

// Turns by 120 degrees.
constexpr int2 RotateCW2(int2 hexPos) {
    return {hexPos.y, -hexPos.x - hexPos.y};
}
constexpr int2 RotateCCW2(int2 hexPos) {
    return {-hexPos.x - hexPos.y, hexPos.x};
}

// Each coordinate by itself, so the sum need not be zero.
inline int3 RoundEach(float3 hexPos) {
    return {RoundToInt(hexPos.x), RoundToInt(hexPos.y), RoundToInt(hexPos.z)};
}

// Recomputes from the other two the coordinate that was rounded furthest; on a tie, the later.
template <class Scalar>
constexpr int3 Rebalance(int3 rounded, glm::vec<3, Scalar> error) {
    if (error.x > error.y && error.x > error.z)
        return {-rounded.y - rounded.z, rounded.y, rounded.z};
    if (error.y > error.z) return {rounded.x, -rounded.x - rounded.z, rounded.z};
    return {rounded.x, rounded.y, -rounded.x - rounded.y};
}

// The cell that holds the position.
inline int3 HexRound(float3 hexPos) {
    const int3 rounded = RoundEach(hexPos);
    return Rebalance(rounded, glm::abs(float3(rounded) - hexPos));
}

}  // namespace Qz::Hex::HexMath
