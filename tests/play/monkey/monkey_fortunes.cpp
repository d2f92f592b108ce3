// What the monkey's game starts with, and what befalls it from outside.
#include <fstream>

#include "economy/android_ad_lib.h"
#include "economy/game_manager.h"
#include "economy/prices.h"
#include "engine/app/display.h"
#include "engine/host/network.h"
#include "engine/storage/preferences.h"
#include "play/monkey/monkey.h"
#include "world/settings_data.h"

using namespace Vellmark;

namespace {

constexpr const char* kHostReceiver = "AndroidCustomAPI";
constexpr int kFewestActsPerRun = 400;
constexpr int2 kWindowSizes[] = {{480, 270}, {270, 480}, {240, 240}, {640, 360},
                                 {900, 240}, {241, 777}, {1280, 720}};

constexpr int kVideoSamples = 4;

Files::Path SampleAsset(int number) {
    return Files::assetFolder() / fmt::format("Town/Qmf{}.zelb", number);
}

}  // namespace

// Stands in for the host that the game calls by method name. It is nested in Monkey so that it can
// reach the dice and the answers to videos.
class Monkey::Host final : public HostObject {
public:
    explicit Host(Monkey& monkey) : monkey_(monkey) {}

    std::string CallStatic(std::string_view method, std::string_view) override {
        if (method == "getChannel") return "Zoo";
        // The channel is answered above, so that call never fails. A failure comes before a video
        // is answered, so the video then gets no answer at all. The text is the one beginning that
        // CheckLog lets pass as an error line.
        if (monkey_.dice_.OneIn(20)) throw std::runtime_error(Keeper::kHostFailure);
        if (method == "showVideoAd") monkey_.AnswerVideo();
        return {};
    }

private:
    Monkey& monkey_;
};

void Monkey::AnswerVideo() {
    struct Answer {
        const char* sight;
        std::vector<const char*> messages;
        float longestDelay;
    };
    // Taken in turn and not by chance, so seven videos in a row go through the whole list. Entries
    // that share a sight are counted together.
    static const Answer kAnswers[] = {
        {"video rewarded late", {"OnReward"}, 30},
        {"video failed", {"OnFailure"}, 2},
        {"video rewarded", {"OnReward"}, 0.5f},
        {"video rewarded twice", {"OnReward", "OnReward"}, 10},
        {"video rewarded late", {"OnReward"}, 10},
        {"video unanswered", {}, 0},
        {"video rewarded", {"OnReward"}, 0.5f},
    };
    const Answer& answer = kAnswers[videos_++ % std::size(kAnswers)];
    Note(answer.sight);
    keeper_.Count(answer.sight);
    for (const char* message : answer.messages) {
        // Each message draws its own delay, so the two of a double reward may arrive well apart,
        // up to ten seconds after the call.
        HostBridge::SendMessage(kHostReceiver, message, "", dice_.Between(0, answer.longestDelay));
    }
}

// In the middle of the sign-in week, with one sample town, no colours, and savings that soon run
// out.
void Monkey::BecomeNewPlayer() {
    Preferences::SetInt("Reward", 2);
    Preferences::SetInt("RewardCollection", 0);
    Preferences::SetInt("Cion", 8000 + dice_.Below(8000));
    Preferences::SetInt("Shell", 2 + dice_.Below(4));
    // Every other one has room to build.
    Preferences::SetInt("ArchitectureLimit", restarts_ % 2 == 0 ? 30 : 500);
    // A new player comes at restarts 0, 3, 6 and 9, which are even and odd by turns: 0 and 6 get
    // the low limits, 3 and 9 the high ones.
    Preferences::SetInt("HeightLimit", restarts_ % 2 == 0 ? 5 : 300);
    // Savings from the last player's run outlast a restart, so the numbered keys are deleted one
    // by one. The plain "Shell" set above has no number and stays.
    for (int number = 0; number <= 100; ++number) {
        for (const char* key : {"GradeReward", "Color", "Shell"}) {
            Preferences::DeleteKey(fmt::format("{}{}", key, number));
        }
    }
    // Has to follow the loop, which deletes this key as well.
    Preferences::SetInt("Shell0", 1);
}

// The gallery is kept short and its towns small. The first is the game's own; the next smallest
// take numbers that cost a video to preview; all others cannot be read.
void Monkey::StockGallery() {
    // Number 0 is left out, for the game to copy itself. The file is made in any case, and stays
    // empty unless a small town goes into it. Number kFreePreviews gets sample 1, the next one
    // sample 2, up to kVideoSamples.
    for (int i = 1; i < GameManager::kSampleTownCount; ++i) {
        std::ofstream file(game_.dataFolder() / fmt::format("Qmf{}.Qmf", i));
        const int small = 1 + i - kFreePreviews;
        if (small >= 1 && small <= kVideoSamples) file << Files::Read(SampleAsset(small)).value();
    }
}

// What the start may already read or call is set before Boot: the preferences, the network, the
// host and the write faults. The keeper comes after it, because it subscribes to the world that
// Boot brings up.
void Monkey::Launch() {
    if (restarts_ % 3 == 0) BecomeNewPlayer();
    Network::Instance()->scripted = true;
    HostBridge::Define(AndroidAdLib::kHostClass, [this] { return std::make_unique<Host>(*this); });
    Files::Instance()->writeFault = std::bind_front(&Monkey::WriteFails, this);
    game_.clock().frameSeconds = Time::kMaxDeltaTime;
    game_.clock().secondsPerReading = ScriptedClock().secondsPerReading;
    game_.Boot();
    keeper_.Attend();
    restingFinger_.reset();
    // The first run lasts exactly 400 acts, as Below(1) is 0. With restarts_ at 7 it lasts between
    // 400 and 3200, and then the cycle begins again.
    nextRestart_ = acts_ + kFewestActsPerRun + dice_.Below(1 + kFewestActsPerRun * (restarts_ % 8));
}

// The open town is noted before the game ends and compared after it has started again. Ending the
// game may save, and if a write fails there, the town can no longer be expected back. The log is
// checked in between, so that errors from the end are not put down to the new start.
void Monkey::Restart() {
    Note("restart");
    keeper_.Count("restart");
    std::optional<TownLedger::Blocks> town = keeper_.TownToKeep();
    const int failedBefore = failedWrites_;
    game_.Restart(TestGame::Launch::Later);
    keeper_.CheckLog();
    if (failedWrites_ > failedBefore) town.reset();

    // True at restarts 2, 6, 10 and so on. A damaged town cannot come back, so nothing is expected
    // then.
    if (++restarts_ % 4 == 2) {
        DamageLastTown();
        town.reset();
    }
    Launch();
    if (town && town != keeper_.StandingBlocks()) {
        throw std::runtime_error("the start did not bring back the town that was open");
    }
}

void Monkey::DamageLastTown() {
    // The game is not running here, so the name comes from the settings file. If that cannot be
    // read, the defaults stand in for it.
    const std::optional<std::string> name = ReadSettingsFile().value_or(SettingsData()).lastSave;
    if (!name) return;
    Note("damage " + *name);
    if (dice_.OneIn(2)) {
        Files::Delete(game_.dataFolder() / *name);
    } else {
        // Leaves a file that breaks off after its opening tags, where the other branch leaves
        // none.
        std::ofstream(game_.dataFolder() / *name) << "<SaveData><corners>";
    }
}

void Monkey::Resize() {
    const int2 size = dice_.Pick(kWindowSizes);
    Note(fmt::format("resize to {} x {}", size.x, size.y));
    keeper_.Count("resize");
    Display::Instance()->Resize(size);
}

void Monkey::StartNewDay() {
    Note("new day");
    keeper_.Count("new day");
    // One time in six the date goes back a day; otherwise it moves on by one to three.
    game_.clock().now += std::chrono::days(dice_.OneIn(6) ? -1 : 1 + dice_.Below(3));
}

void Monkey::ChangeNetwork() {
    const bool reachable = !dice_.OneIn(4);
    Note(reachable ? "network up" : "network down");
    Network::Instance()->scripted = reachable;
}

void Monkey::SpoilDisk() {
    // At act 100 the limit lies between 101 and 150, so the disk is bad at least for the rest of
    // this act. Spoiling it again sets a new limit, which may be earlier.
    diskSpoiltUntil_ = acts_ + 1 + dice_.Below(50);
    Note(fmt::format("spoil the disk for {} acts", diskSpoiltUntil_ - acts_));
}

// Asked before each step of a write. At one in two, a write gets through all five steps once in 32
// times; at one in thirty, about 84 times in a hundred. Each failure is announced to the keeper,
// which then demands an error line for it.
bool Monkey::WriteFails(Files::WriteStep step, const Files::Path& file) {
    // A write has five steps: nearly all fail on a spoilt disk, and one in six on a sound one.
    if (dice_.OneIn(acts_ < diskSpoiltUntil_ ? 2 : 30)) {
        ++failedWrites_;
        keeper_.ExpectFailedWrite();
        if (file.extension() == SaveData::kFileExtension) keeper_.Count("failed save");
        return true;
    }
    // Only a rename that goes ahead is shown to the keeper, as a failed one leaves the old file in
    // place.
    if (step == Files::WriteStep::Rename) keeper_.BeforeRename(file);
    return false;
}
