// The eight upright poses of a module, and the keys under which the library lists modules.
#pragma once

#include <array>

#include "core/packed_fractions.h"
#include "engine/math/vectors.h"
#include "modules/byte_qube.h"
#include "modules/oriented_module.h"

namespace Vellmark {

// Quarter turns about y, and perhaps a mirror after them.
struct Orientation {
    std::array<int4, 4> int4x4;  // columns
    ByteQube cornerTransform0;   // cell corner -> the module corner that lands on it
    ByteQube cornerTransform1;   // module corner -> the cell corner it lands on
    ByteQube sideTransform;      // see GetSideTransform0 and 1
    bool inverted = false;       // a mirror image

    float4x4 matrix() const {
        return {float4(int4x4[0]), float4(int4x4[1]), float4(int4x4[2]), float4(int4x4[3])};
    }

    Qz::Utils::SbyteFloat3 MultiplyVector(Qz::Utils::SbyteFloat3 vector) const {
        const int x = vector.x, z = vector.z;
        vector.x = static_cast<int8_t>(int4x4[0].x * x + int4x4[2].x * z);
        vector.z = static_cast<int8_t>(int4x4[0].z * x + int4x4[2].z * z);
        return vector;
    }
    // Module space is centred on the cell, so a point turns as a vector does.
    Qz::Utils::SbyteFloat3 MultiplyPoint(Qz::Utils::SbyteFloat3 point) const {
        return MultiplyVector(point);
    }

    // The cell side that a module side lands on, and the way back. Both throw std::out_of_range.
    int GetSideTransform0(int moduleSide) const;
    int GetSideTransform1(int cellSide) const;
};

namespace ModuleMath {

inline constexpr int uprightOrientationCount = 8;
inline constexpr int voxelMaterialCount = 15;
inline constexpr uint8_t groundByte = 15;
inline constexpr uint8_t anyByte = 16;
inline constexpr uint8_t waterByte = 17;
inline constexpr uint8_t emptyByte = 18;
inline constexpr float arbitraryGroundOffset = 0.2f;
inline constexpr float arbitraryWaterOffset = -0.1f;

// For ByteQube::GetOriented: each corner takes the value of the next one in its ring, of the
// previous one, and of the one above or below.
inline constexpr ByteQube qubeForward{1, 2, 3, 0, 5, 6, 7, 4};
inline constexpr ByteQube qubeBackward{3, 0, 1, 2, 7, 4, 5, 6};
inline constexpr ByteQube qubeUpsideDown{4, 5, 6, 7, 0, 1, 2, 3};
inline constexpr ByteQube anyByteQube{anyByte};

// Index k + 4m: k turns that each take (x, y, z) to (-z, y, x), and so side 0 to side 1; then, for
// m = 1, z mirrored. A module made for the key `k` fits `k.GetOriented(cornerTransform0)`.
extern const std::array<Orientation, uprightOrientationCount> orientations;

// The orientation that `second` after `first` amounts to. These three throw std::out_of_range.
int MulOrientations(int second, int first);
int InvertOrientation(int orientation);
// The bit of Module::cornerLinks for two different corners, in either order.
int GetCornerLinkIndex(int cornerA, int cornerB);

// The same for either order.
int32_t GetBidirectionalHash(Modules::OrientedModule a, Modules::OrientedModule b);

// Turns to Any every corner that is occupied along with its three neighbours: it cannot show.
ByteQube MarkHiddenCornersAmbigous(ByteQube values);
// Renumbers the palette colours 0, 1, 2, ... in the order in which they first appear.
ByteQube GetIndexedMaterials(ByteQube values);
// How many different palette colours there are.
int GetMaterialCount(ByteQube values);

// The key under which the library lists the modules that fit these corner values.
inline ByteQube GetKey(ByteQube cornerValues) {
    return GetIndexedMaterials(MarkHiddenCornersAmbigous(cornerValues));
}

}  // namespace ModuleMath

}  // namespace Vellmark
