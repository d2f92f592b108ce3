// The real program in a real window, on an X server of its own, with real clicks.
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/default_town.h"
#include "engine/math/vectors.h"
#include "engine/storage/files.h"
#include "engine/storage/scratch_folder.h"
#include "world/save_data.h"

namespace {

using namespace Vellmark;
using namespace std::chrono_literals;

// Only a failure ever waits this long.
constexpr auto kPatience = 180s;

// At this many blocks the game opens a box that stops all building, and notes that in the
// preferences at once. That is how the test sees, from outside, what stands.
constexpr size_t kMilestone = 20;
constexpr const char* kMilestoneNote = "\"GradeReward20\"";

// A shell command that does not outlive the test.
class Process {
public:
    Process(const Files::Path& folder, const std::string& command) {
        const std::string line = fmt::format("cd '{}' && exec {}", folder.string(), command);
        id_ = fork();
        if (id_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
    }
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    bool ended() {
        int status = 0;
        if (!status_ && waitpid(id_, &status, WNOHANG) != 0) status_ = status;
        return status_.has_value();
    }

    // These two return whether it ended well.
    bool Finish() {
        if (!status_) waitpid(id_, &status_.emplace(-1), 0);
        return status_ == 0;
    }
    bool Stop() {
        if (!ended()) kill(id_, SIGTERM);
        return Finish();
    }

private:
    pid_t id_;
    std::optional<int> status_;
};

// False when the process ends first.
bool Await(Process& process, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (process.ended() || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

class RealWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Await(server_, [this] { return Contents("display").ends_with('\n'); }))
            << Contents("server.log");
        display_ =
            fmt::format("env -u WAYLAND_DISPLAY DISPLAY=:{}", std::stoi(Contents("display")));
        ASSERT_TRUE(Files::CreateFolder(PathOf("Zellbury")));
    }

    Files::Path PathOf(const char* file) const { return folder_.path() / file; }
    std::string Contents(const char* file) const { return Files::Read(PathOf(file)).value_or(""); }

    // With no milestone noted, and no sign-in panel in the way.
    Process StartGame() {
        EXPECT_TRUE(Files::Write(PathOf("Zellbury/preferences.txt"), "int \"Reward\" 7\n"));
        const Files::Path program = Files::ProgramAssetFolder().parent_path() / "zellbury";
        return {folder_.path(),
                fmt::format("{} XDG_DATA_HOME=\"$PWD\" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                            "'{}' 2>>game.log",
                            display_, program.string())};
    }

    // The window fills the screen. The move is for a window that opened under a resting pointer.
    void Click(int2 pixel) {
        const std::string command =
            fmt::format("{} xdotool mousemove {} {} mousemove {} {} click 1", display_, pixel.x + 1,
                        pixel.y, pixel.x, pixel.y);
        EXPECT_TRUE(Process(folder_.path(), command).Finish());
    }

    bool MilestoneReached() const {
        return Contents("Zellbury/preferences.txt").find(kMilestoneNote) != std::string::npos;
    }

private:
    ScratchFolder folder_;
    Process server_{folder_.path(),
                    "Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x720x24 "
                    ">display 2>server.log"};
    std::string display_;
};

TEST_F(RealWindowTest, WhatIsBuiltWithRealClicksIsThereAtTheNextStart) {
    ASSERT_LT(DefaultTown().voxels.size(), kMilestone);
    // On the water beside the town, where the box will have no button.
    constexpr int2 kWater{900, 420};

    // Clicks come to nothing until the loading screen has closed.
    Process first = StartGame();
    const auto buildOn = [&] {
        Click(kWater);
        return MilestoneReached();
    };
    ASSERT_TRUE(Await(first, buildOn)) << Contents("game.log");
    ASSERT_TRUE(first.Stop()) << Contents("game.log");
    const std::string townFile = Contents("Zellbury/Town0.zelb");
    EXPECT_EQ(TownFromXml(townFile).value_or(SaveData()).voxels.size(), kMilestone);

    // Opening a town counts as reaching its number of blocks.
    Process second = StartGame();
    EXPECT_TRUE(Await(second, [this] { return MilestoneReached(); }));
    EXPECT_TRUE(second.Stop());
    EXPECT_TRUE(Contents("Zellbury/Town0.zelb") == townFile);
    EXPECT_THAT(Contents("game.log"), testing::Not(testing::HasSubstr("error: ")));
}

}  // namespace
