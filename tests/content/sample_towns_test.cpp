/*
 * Reads each sample town that has a price entry and checks that its block count matches the entry,
 * that its stored code equals a fresh encoding of its corners and voxels, and that its picture
 * decodes.
 */
#include <gtest/gtest.h>

#include "economy/prices.h"
#include "engine/base/log.h"
#include "engine/gfx/picture.h"
#include "engine/storage/files.h"
#include "world/text_save_system.h"

namespace {

using namespace Vellmark;

TEST(SampleTownFiles, HaveTheirPricedBlockCountTheirCodeAndAPicture) {
    for (size_t number = 0; number < kSampleTownPrices.size(); ++number) {
        const std::string name = fmt::format("Town/Qmf{}.zelb", number);
        SCOPED_TRACE(name);
        const std::optional<SaveData> town = ReadTownFile(Files::ProgramAssetFolder() / name);
        // Guards the uses of town below; one unreadable file ends the whole test.
        ASSERT_TRUE(town && town->IsAcceptable());
        EXPECT_EQ(std::ssize(town->voxels), kSampleTownPrices[number].blocks);
        EXPECT_EQ(town->saveString, TextSaveSystem::SaveToString(town->corners, town->voxels));
        EXPECT_TRUE(DecodePicture(town->smallJpg));
    }
}

}  // namespace
