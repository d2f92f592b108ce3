/*
 * Builds the eight upright poses and the tables that combine them, and reduces corner values to
 * library keys. A pose's matrix, corner maps and side map all come from the same turn count and
 * mirror flag, and have to agree. Products and inverses are recognised by where the corners land,
 * which differs for each pose.
 */
#include "modules/module_math.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Vellmark {
namespace {

using ModuleMath::uprightOrientationCount;

constexpr int kRingSize = 4;

using Orientations = std::array<Orientation, uprightOrientationCount>;
using PairTable = std::array<std::array<uint8_t, 8>, 8>;

// Follows one axis through the turns, then the mirror, to give a matrix column. One turn takes x
// to (0, 0, 1) and z to (-1, 0, 0).
constexpr int4 Turned(int4 axis, int turns, bool mirrored) {
    for (int i = 0; i < turns; ++i) axis = int4(-axis.z, axis.y, axis.x, axis.w);
    return int4(axis.x, axis.y, mirrored ? -axis.z : axis.z, axis.w);
}

constexpr Orientation MakeOrientation(int turns, bool mirrored) {
    Orientation made;
    made.int4x4 = {Turned({1, 0, 0, 0}, turns, mirrored), int4(0, 1, 0, 0),
                   Turned({0, 0, 1, 0}, turns, mirrored), int4(0, 0, 0, 1)};
    made.inverted = mirrored;
    for (uint8_t from = 0; from < kRingSize; ++from) {
        // The mirror swaps corners 0 and 3, 1 and 2, and sides 0 and 2.
        const int turned = (from + turns) % kRingSize;
        // With one turn and the mirror, module corner 0 goes to 1 and then to 3 - 1 = 2, while
        // side 0 goes to 1 and stays there: (6 - 1) % 4 = 1.
        const auto corner = static_cast<uint8_t>(mirrored ? 3 - turned : turned);
        const auto side = static_cast<uint8_t>(mirrored ? (6 - turned) % kRingSize : turned);
        for (const int ring : {0, kRingSize}) {
            made.cornerTransform0[corner + ring] = static_cast<uint8_t>(from + ring);
            made.cornerTransform1[from + ring] = static_cast<uint8_t>(corner + ring);
        }
        made.sideTransform[from] = side;
        made.sideTransform[side + kRingSize] = from;
    }
    return made;
}

constexpr Orientations kOrientations = [] {
    Orientations all;
    for (int i = 0; i < uprightOrientationCount; ++i) {
        all[i] = MakeOrientation(i % kRingSize, i >= kRingSize);
    }
    return all;
}();

// Without a match this would give 8, which is no orientation, but products and inverses of the
// eight are again among them.
constexpr uint8_t FindOrientation(ByteQube cornerTransform1) {
    const auto found =
        std::ranges::find(kOrientations, cornerTransform1, &Orientation::cornerTransform1);
    return static_cast<uint8_t>(found - kOrientations.begin());
}

constexpr PairTable orientationMulLookup = [] {
    PairTable table{};
    for (int second = 0; second < uprightOrientationCount; ++second) {
        for (int first = 0; first < uprightOrientationCount; ++first) {
            // Looks up in the second map where the first puts each corner. A turn (1) and then the
            // mirror (4) give 5; the other order gives 7.
            table[second][first] =
                FindOrientation(kOrientations[second].cornerTransform1.GetOriented(
                    kOrientations[first].cornerTransform1));
        }
    }
    return table;
}();

// Numbers the 28 pairs from (0, 1) as 0 to (6, 7) as 27. The diagonal stays 0 and so reads like
// (0, 1), hence the need for different corners.
constexpr PairTable cornerLinkLookup = [] {
    PairTable table{};
    uint8_t pair = 0;
    for (int a = 0; a < ByteQube::kCornerCount; ++a) {
        for (int b = a + 1; b < ByteQube::kCornerCount; ++b) table[a][b] = table[b][a] = pair++;
    }
    return table;
}();

int TransformSide(const ByteQube& sideTransform, int offset, int side) {
    if (side < 0 || side >= SideProfile::kSideCount) throw std::out_of_range("no such side");
    // Upright poses leave sides from 4 on in place; as indexes they would run into the inverse
    // half, or past the end.
    return side < kRingSize ? sideTransform[offset + side] : side;
}

}  // namespace

int Orientation::GetSideTransform0(int moduleSide) const {
    return TransformSide(sideTransform, 0, moduleSide);
}

int Orientation::GetSideTransform1(int cellSide) const {
    return TransformSide(sideTransform, kRingSize, cellSide);
}

namespace ModuleMath {

constinit const Orientations orientations = kOrientations;

int MulOrientations(int second, int first) {
    return orientationMulLookup.at(second).at(first);
}

int InvertOrientation(int orientation) {
    // The map from cell to module corners is the forward map of the inverse: 1 gives 3, and a
    // mirrored pose gives itself.
    return FindOrientation(orientations.at(orientation).cornerTransform0);
}

int GetCornerLinkIndex(int cornerA, int cornerB) {
    return cornerLinkLookup.at(cornerA).at(cornerB);
}

int32_t GetBidirectionalHash(Modules::OrientedModule a, Modules::OrientedModule b) {
    const auto [smaller, larger] = std::minmax<uint32_t>(
        {static_cast<uint32_t>(a.GetHashCode()), static_cast<uint32_t>(b.GetHashCode())});
    // Unsigned, so that large products wrap instead of overflowing. The library's decorOverlaps
    // hold these values and depend on both factors.
    return static_cast<int32_t>(smaller * 6221 + larger * 6217);
}

ByteQube MarkHiddenCornersAmbigous(ByteQube values) {
    const ByteQube next = values.GetOriented(qubeForward);
    const ByteQube previous = values.GetOriented(qubeBackward);
    const ByteQube vertical = values.GetOriented(qubeUpsideDown);
    for (int i = 0; i < ByteQube::kCornerCount; ++i) {
        // Ground, water and Any count as occupied too. With corners 0 to 4 occupied and the rest
        // empty, only corner 0 becomes Any.
        if (next[i] != emptyByte && previous[i] != emptyByte && vertical[i] != emptyByte &&
            values[i] != emptyByte) {
            values[i] = anyByte;
        }
    }
    return values;
}

ByteQube GetIndexedMaterials(ByteQube values) {
    std::array<uint8_t, voxelMaterialCount> places{};  // counted from 1; 0 for a colour not yet met
    uint8_t met = 0;
    for (int i = 0; i < ByteQube::kCornerCount; ++i) {
        // Ground, Any, water and empty keep their values: 7, 7, 3, 18, 7 becomes 0, 0, 1, 18, 0.
        if (values[i] >= voxelMaterialCount) continue;
        uint8_t& place = places[values[i]];
        if (place == 0) place = ++met;
        values[i] = place - 1;
    }
    return values;
}

int GetMaterialCount(ByteQube values) {
    unsigned colors = 0;
    for (const uint8_t value : values) {
        // Repeats set the same bit, so 7, 7, 3 counts as 2.
        if (value < voxelMaterialCount) colors |= 1u << value;
    }
    return std::popcount(colors);
}

}  // namespace ModuleMath

}  // namespace Vellmark
