// The built programs, run as a shell would run them.
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/default_town.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"
#include "world/text_save_system.h"

namespace {

using namespace Vellmark;
using testing::MatchesRegex;

// MatchesRegex has to match the whole text, so a second line in the log fails as well as a missing
// one.
const auto kOneErrorLine = MatchesRegex("error: [^\n]*\n");

class ProgramsTest : public testing::Test, public TestEngine {
protected:
    // In the scratch folder, with no display and a data folder that does not exist yet.
    void Start(const std::string& program, const std::string& arguments = {},
               const std::string& environment = {}) {
        // Both `exec` and `env` replace the process they run in, so the forked id becomes that of
        // the program, and signals and the exit status are its own. `--default-signal` undoes
        // signals that the test inherited as ignored. Each start empties `out` and `log`.
        const std::string command = fmt::format(
            "cd '{}' && exec env --default-signal -u DISPLAY -u WAYLAND_DISPLAY "
            "-u SDL_VIDEODRIVER XDG_DATA_HOME=\"$PWD/data\" {} '{}' {} >out 2>log",
            dataFolder().string(), environment,
            (Files::assetFolder().parent_path() / program).string(), arguments);
        process_ = fork();
        // Reached past `execl` only when that fails. `_exit` then leaves the child without
        // flushing the buffers it shares in copy with the test.
        if (process_ == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
    }

    // -1 when a signal ended it.
    int ExitCode() const {
        int status = 0;
        waitpid(process_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Waits until the program has a handler for SIGTERM, which the shell before it has not.
    void SendOnceStarted(int signal) const {
        while (!HandlesTermination()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Sent any earlier, the signal would end the process by its default action, and ExitCode
        // would return -1.
        kill(process_, signal);
    }

    std::string Contents(const char* file) const {
        return Files::Read(dataFolder() / file).value_or("");
    }

private:
    // Also true of a process that has ended.
    bool HandlesTermination() const {
        std::ifstream status(fmt::format("/proc/{}/status", process_));
        // A zombie stops the loop before its mask is read, and the result is true. Otherwise a
        // program that fails at its start would keep SendOnceStarted waiting for ever.
        for (std::string line; std::getline(status, line) && !line.starts_with("State:\tZ");) {
            if (!line.starts_with("SigCgt:")) continue;
            // The mask is hexadecimal, with signal n at bit n - 1. SIGTERM is 15, so a mask of
            // 4000 has its bit 14 set and gives 1.
            return std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1;
        }
        return true;
    }

    pid_t process_ = 0;
};

TEST_F(ProgramsTest, WithoutADisplayTheGameSaysSoAndFails) {
    // Without WAYLAND_DISPLAY a client still tries the default socket in this folder, so the
    // folder is taken away too.
    Start("zellbury", "", "XDG_RUNTIME_DIR=");
    EXPECT_EQ(ExitCode(), 1);
    EXPECT_THAT(Contents("log"), kOneErrorLine);
}

TEST_F(ProgramsTest, ASignalEndsTheGameInGoodOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Start("zellbury", "", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
        SendOnceStarted(signal);
        EXPECT_EQ(ExitCode(), 0) << strsignal(signal);
        EXPECT_THAT(Contents("log"), testing::Not(testing::HasSubstr("error: ")));
    }
}

TEST_F(ProgramsTest, TownPictureWritesThePictureAndPrintsTheTownAsShown) {
    const SaveData shown = DefaultTown();
    SaveData town = shown;
    town.corners.push_back({1, 0, 1});  // no vertex of the grid
    town.voxels.push_back({SaveData::kGroundKind, 0});
    ASSERT_TRUE(WriteTownFile(dataFolder() / "town.zelb", town));

    Start("town_picture", "town.zelb town.png 0.5 1 0.25");
    ASSERT_EQ(ExitCode(), 0) << Contents("log");
    // The corner off the grid and its voxel are dropped, so the text is that of the default town.
    EXPECT_EQ(Contents("out"), TextSaveSystem::SaveToString(shown.corners, shown.voxels) + "\n");
    const Picture picture = DecodePicture(AsBytes(Contents("town.png"))).value();
    EXPECT_EQ(int2(picture.width(), picture.height()), int2(1280, 720));
    EXPECT_FALSE(Files::Exists(dataFolder() / "data"));
}

TEST_F(ProgramsTest, TownPictureRefusesWhatItCannotShow) {
    ASSERT_TRUE(WriteTownFile(dataFolder() / "good.zelb", DefaultTown()));
    // One corner claims five voxels and the file has none.
    ASSERT_TRUE(WriteTownFile(dataFolder() / "unsound.zelb", {.corners = {{0, 0, 5}}}));
    ASSERT_TRUE(Files::Write(dataFolder() / "cut.zelb", "<SaveData><corners>"));
    // The last three name a good town and fail by their numbers: one where three are needed, one
    // that is not a number, and a 2.
    for (const char* arguments :
         {"", "missing.zelb town.png", "cut.zelb town.png", "unsound.zelb town.png",
          "good.zelb town.png 0.5", "good.zelb town.png 0.5 nan 0.5", "good.zelb town.png 0 0 2"}) {
        Start("town_picture", arguments);
        EXPECT_EQ(ExitCode(), 1) << arguments;
        EXPECT_THAT(Contents("log"), kOneErrorLine) << arguments;
        EXPECT_EQ(Contents("out"), "");
        // A refusal must leave no picture behind, not even an empty one.
        EXPECT_FALSE(Files::Exists(dataFolder() / "town.png"));
    }
}

}  // namespace
