/*
 * Checks that a packed pose unpacks to nearly the same matrix and that angles are wrapped.
 */
#include "props/prop_placement.h"

namespace Vellmark {
namespace {

TEST(PropPlacement, UnpacksToThePoseItWasPackedFrom) {
    const float3 position(0.5f, -0.2f, 0), scale(1, 0.5f, 1.5f), degrees(45, -90, 180);
    const float4x4 unpacked = PropPlacement::Pack(nullptr, position, scale, degrees).GetMatrix();
    const float4x4 exact = Trs(position, EulerRotation(degrees), scale);
    for (int column = 0; column < 4; ++column) {
        EXPECT_LT(glm::distance(unpacked[column], exact[column]), 0.003f) << column;
    }
}

TEST(PropPlacement, WrapsAnglesIntoOneTurn) {
    // 359.9 rounds up to a full turn, which is 0; -450 plus two turns is 270; 720 is 0.
    const auto placement = PropPlacement::Pack(nullptr, {}, float3(1), {359.9f, -450, 720});
    EXPECT_EQ(placement.rotation(), float3(0, 270, 0));
}

}  // namespace
}  // namespace Vellmark
