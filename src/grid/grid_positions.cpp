// Finding the patches and clusters around a position. Adding a position to itself turned by 60
// degrees maps the lattice of patch centres onto an upright one, where it can be rounded.
#include "grid/grid_generator.h"

namespace Vellmark {
namespace {

using namespace Qz::Hex::HexMath;
using Quads::GridGeneration::GridConstants::hexDistance;

// Between patch centres on the upright lattice.
constexpr int kPatchSpacing = 3 * hexDistance;
constexpr int kHalfDistance = hexDistance / 2;

// Moves each coordinate one place towards x, or back.
int3 ShiftLeft(int3 v) {
    return {v.y, v.z, v.x};
}
int3 ShiftRight(int3 v) {
    return {v.z, v.x, v.y};
}

// The nearest patch centre on the upright lattice at a third of its scale, once for each way of
// breaking a tie. They differ only for a position on a border.
Qz::Utils::Triplet<int3> RoundEveryWay(int3 upright) {
    const int3 third = upright / 3;
    const int3 sign = glm::mix(int3(-1), int3(1), glm::greaterThan(third, int3(0)));
    const int3 rounded = (third + sign * kHalfDistance) / hexDistance * hexDistance;
    const int3 error = glm::abs(third - rounded);

    Qz::Utils::Triplet<int3> centres{Rebalance(rounded, error),
                                     ShiftRight(Rebalance(ShiftLeft(rounded), ShiftLeft(error))),
                                     ShiftLeft(Rebalance(ShiftRight(rounded), ShiftRight(error)))};

    // In the middle of a side all three may agree, and the patch across it has to be named.
    const bool middleX = error.x == kHalfDistance && error.y == 0;
    const bool middleY = error.y == kHalfDistance && error.z == 0;
    const bool middleZ = error.z == kHalfDistance && error.x == 0;
    if (middleX) centres.v1 = centres.v0 + sign.x * hexDistance * int3(-1, 0, 1);
    if (middleY) centres.v2 = centres.v1 + sign.y * hexDistance * int3(1, -1, 0);
    if (middleZ) centres.v0 = centres.v2 + sign.z * hexDistance * int3(0, 1, -1);
    return centres;
}

}  // namespace

int2 GridGenerator::GetClusterOffset(int corner) {
    int2 offset(hexDistance, -hexDistance);
    for (int turn = 0; turn < corner; ++turn) offset = RotateCW(offset);
    return offset;
}

int2 GridGenerator::GetPatchOffset(int2 clusterPos) {
    const int3 cube = GetHex3(clusterPos);
    const int a = RoundToInt(static_cast<float>(cube.y - cube.x) / kPatchSpacing);
    const int b = RoundToInt(static_cast<float>(cube.z - cube.y) / kPatchSpacing);
    return hexDistance * int2(-2 * a - b, a - b) - clusterPos;
}

std::array<int2, 3> GridGenerator::GetClusterPatches(int2 clusterPos) {
    const int2 offset = GetPatchOffset(clusterPos);
    return {clusterPos + offset, clusterPos + RotateCW2(offset), clusterPos + RotateCCW2(offset)};
}

int3 GridGenerator::GetClosestClusterPos(int3 hexPos) {
    const int3 upright = hexPos + RotateCCW(hexPos);
    int3 middle = upright / kPatchSpacing * kPatchSpacing;
    for (int i = 0; i < 3; ++i)
        middle[i] += upright[i] > 0 ? kPatchSpacing / 2 : -kPatchSpacing / 2;
    return (middle + RotateCW(middle)) / 3;
}

int3 GridGenerator::HexToPatchHex(float3 hexPos) {
    const int3 upright =
        kPatchSpacing * HexRound((hexPos + RotateCW(hexPos)) / float{kPatchSpacing});
    return (upright + RotateCCW(upright)) / 3;
}

GridGenerator::PatchSlots GridGenerator::HexToPatchHexes(int3 hexPos) {
    Qz::Utils::Triplet<int3> centres = RoundEveryWay(hexPos + RotateCW(hexPos));
    for (int slot = 0; slot < 3; ++slot) centres[slot] += RotateCCW(centres[slot]);
    const bool second = centres.v1 != centres.v0;
    const bool third = centres.v2 != centres.v0 && centres.v2 != centres.v1;
    return {centres, static_cast<uint8_t>(1 | second << 1 | third << 2)};
}

}  // namespace Vellmark
