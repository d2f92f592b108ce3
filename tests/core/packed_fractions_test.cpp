/*
 * Checks the packing of fractions into bytes, where unsigned 128 and signed 127 both stand for
 * 0.5.
 */
#include "core/packed_fractions.h"

#include <bit>

#include <gtest/gtest.h>

namespace Qz::Utils {
namespace {

TEST(PackedFractionsTest, DecodesExactly) {
    const float3 decoded(SbyteFloat3(9, 127, -127));
    EXPECT_EQ(std::bit_cast<uint32_t>(decoded.x), 0x3D112245u);
    EXPECT_EQ(decoded.y, 0.5f);
    EXPECT_EQ(decoded.z, -0.5f);
    EXPECT_EQ(float3(ByteFloat3(255, 0, 128)), float3(0.99609375f, 0, 0.5f));
}

TEST(PackedFractionsTest, EncodingRoundsHalvesToEvenAndNeverWraps) {
    // Scaled by 256 the first two are 0.5 and 1.5, which round to the even 0 and 2.
    EXPECT_EQ(ByteFloat3(1.0f / 512, 3.0f / 512, 0.5f), ByteFloat3(0, 2, 128));
    EXPECT_EQ(ByteFloat3(0.999f, 7.0f, -0.3f), ByteFloat3(255, 255, 0));
    // 0.25 * 254 is 63.5, which rounds to 64; 0.6 would give 152 and is held at 127.
    EXPECT_EQ(int3(SbyteFloat3(0.25f, 0.6f, -0.6f)), int3(64, 127, -127));
}

}  // namespace
}  // namespace Qz::Utils
