/*
 * Checks that stored data survives failures: a file is either its old self or its new one, and
 * preferences outlive failed writes, restarts and damage. Files::writeFault makes chosen steps of
 * a write fail, and Restart makes the preferences load again from the data folder. Each case also
 * counts the logged errors, so a failure must be reported, but once.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/captured_log.h"
#include "support/test_engine.h"

namespace {

class StorageTest : public testing::Test, public TestEngine {
protected:
    // Counts what lies in the data folder, so a temporary file left behind by a failed write would
    // show.
    auto fileCount() const {
        return std::distance(std::filesystem::directory_iterator(dataFolder()), {});
    }
};

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    using enum Files::WriteStep;
    const Files::Path file = dataFolder() / "letter.txt";
    ASSERT_TRUE(Files::Write(file, "old"));
    for (const Files::WriteStep failing : {Create, Write, Sync, Close, Rename}) {
        const CapturedLog log;
        // Called at each step of a write. The old text must be readable at every one of them, and
        // returning true makes that step fail.
        Files::Instance()->writeFault = [&](Files::WriteStep step, const Files::Path&) {
            EXPECT_EQ(Files::Read(file), "old") << "a kill here would lose the file";
            return step == failing;
        };
        EXPECT_FALSE(Files::Write(file, "new"));
        EXPECT_EQ(Files::Read(file), "old");
        EXPECT_EQ(fileCount(), 1);
        EXPECT_EQ(log.errors.size(), 1u);
    }
    Files::Instance()->writeFault = nullptr;
    EXPECT_TRUE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file), "new");
}

TEST_F(StorageTest, PreferencesOutliveAFailedWriteAndARestart) {
    // Holds the line break, quote and backslash that a line-based text file must escape, and is
    // used both as key and as value.
    const std::string odd = "two\nlines, \"quoted\" \\ 小镇";
    Preferences::SetInt("coins", -12);
    Preferences::SetString(odd, odd);
    Preferences::SetString("empty", "");
    {
        const CapturedLog log;
        Files::Instance()->writeFault = [](auto, const auto&) { return true; };
        // Five frames of failing writes log one error, not one each. The values must stay waiting,
        // to be stored once writing works again.
        RunFrames(5);
        Files::Instance()->writeFault = nullptr;
        EXPECT_EQ(log.errors.size(), 1u);
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), -12);
    EXPECT_EQ(Preferences::GetString(odd), odd);
    // A stored empty string is not a missing one, so the fallback is not used. In the next line it
    // is, because "coins" holds a number.
    EXPECT_EQ(Preferences::GetString("empty", "missing"), "");
    EXPECT_EQ(Preferences::GetString("coins", "no text"), "no text");
}

TEST_F(StorageTest, UnreadablePreferencesAreSetAside) {
    // One text breaks off inside its second entry, one is no entry at all, and one has a number
    // too large for an int. Even the sound first entry of the cut one is not taken over.
    const std::vector<std::string> damaged{"int \"coins\" 12\nint \"she", "\x01garbage",
                                           "int \"coins\" 99999999999\n"};
    for (size_t i = 0; i < damaged.size(); ++i) {
        ASSERT_TRUE(Files::Write(dataFolder() / "preferences.txt", damaged[i]));
        const CapturedLog log;
        Restart();
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
        Preferences::SetInt("coins", 1);
        RunFrames();
        // Files set aside in earlier rounds remain, so each new one gets the next number and
        // overwrites none.
        EXPECT_EQ(Files::Read(dataFolder() / fmt::format("preferences.txt.unreadable{}", i + 1)),
                  damaged[i]);
    }
}

}  // namespace
