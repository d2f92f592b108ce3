// The player's files when the game is killed in the middle of saving, or the disk is full.
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/current_town.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "play/economy_game.h"

namespace {

using namespace Vellmark;

// The bytes of each file, by name.
using Folder = std::map<std::string, std::string>;

constexpr int kBlocks = 15, kOtherBlocks = 12;
constexpr int kCoins = 700, kCoinsEarned = 50;
constexpr size_t kStub = 20;  // bytes: less than any file needs
constexpr int kStepsOfQuit = 3 * 5;

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The system lets no file grow beyond this, and so cuts a write short in the middle.
void LimitFileSize(rlim_t bytes, bool fatally) {
    signal(SIGXFSZ, fatally ? +[](int) { raise(SIGKILL); } : SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The player has gone to another town, built on it and earned coins, and now quits: so a town, the
// settings and the preferences are all to be written.
class HardTimes : public EconomyGame {
protected:
    void SetUp() override {
        Preferences::SetInt("Cion", kCoins);
        PutTown("Town1.zelb", kBlocks);
        PlayInTownOf(kOtherBlocks);
        OpenFromPanel("Town1.zelb");
        ASSERT_TRUE(Add(kSquare, 1));
        Settle();
        game().Set_Cion(kCoinsEarned);

        before_ = Contents();
        after_ = QuitInChild([] {}).folder;
        for (const char* name : {"Town1.zelb", "Sett.ings", "preferences.txt"}) {
            ASSERT_NE(before_.at(name), after_.at(name)) << name;
        }
    }

    void TearDown() override {
        LimitFileSize(RLIM_INFINITY, false);
        EconomyGame::TearDown();
    }

    struct Outcome {
        bool killed;
        Folder folder;
        Seconds seconds;  // from the beginning of the quit to the end of the process
    };

    // Quits in a copy of this process, and puts the folder back as it was. Another process may
    // kill the copy that long after it has begun to quit.
    Outcome QuitInChild(const std::function<void()>& prepare,
                        std::optional<Seconds> killAfter = std::nullopt) {
        int quitting[2];
        EXPECT_EQ(pipe(quitting), 0);
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            std::ignore = write(quitting[1], "q", 1);
            engine().Quit();
            _exit(0);
        }
        close(quitting[1]);
        char letter = 0;
        std::ignore = read(quitting[0], &letter, 1);
        close(quitting[0]);
        const Clock::time_point quitBegun = Clock::now();
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
        }
        int status = -1;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || status == 0) << status;
        Outcome outcome{killed, Contents(), Clock::now() - quitBegun};
        Lay(before_);
        return outcome;
    }

    void ExpectEachFileOldOrNew(const Folder& folder) {
        for (const auto& [name, old] : before_) {
            ASSERT_TRUE(folder.contains(name)) << name;
            EXPECT_THAT(folder.at(name), testing::AnyOf(old, after_.at(name))) << name;
        }
    }

    // A start on that folder shows what its files say.
    void ExpectToStartOn(const Folder& folder, rlim_t room = RLIM_INFINITY) {
        Quit();
        Lay(folder);
        Quit();  // an engine reads the preferences when it is made
        LimitFileSize(room, false);
        Play();
        LimitFileSize(RLIM_INFINITY, false);

        const auto isNew = [&](const char* name) { return folder.at(name) == after_.at(name); };
        EXPECT_EQ(blockCount(), isNew("Sett.ings") ? kBlocks + isNew("Town1.zelb") : kOtherBlocks);
        EXPECT_EQ(game().Cion(), kCoins + (isNew("preferences.txt") ? kCoinsEarned : 0));
        EXPECT_EQ(CurrentTown::Instance()->folder.List().size(), 2u);
    }

    Folder before_, after_;

private:
    Folder Contents() {
        Folder folder;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
            folder[entry.path().filename()] = Files::Read(entry).value();
        }
        return folder;
    }

    void Lay(const Folder& folder) {
        for (const auto& [name, bytes] : Contents()) Files::Delete(dataFolder() / name);
        for (const auto& [name, bytes] : folder) std::ofstream(dataFolder() / name) << bytes;
    }
};

TEST_F(HardTimes, AKillAtAnyStepOfAnyWriteLosesNothingAndTheGameStartsAgain) {
    std::set<Folder> halfWritten;
    int kills = 0;
    for (;; ++kills) {
        const auto dieAtThatStep = [&] {
            Files::Instance()->writeFault = [left = kills](auto step, const auto&) mutable {
                if (left-- > 0) return false;
                if (step != Files::WriteStep::Write) raise(SIGKILL);
                LimitFileSize(kStub, true);
                return false;
            };
        };
        const Outcome outcome = QuitInChild(dieAtThatStep);
        if (!outcome.killed) break;
        ExpectEachFileOldOrNew(outcome.folder);
        const auto isCutShort = [](const auto& file) { return file.second.size() == kStub; };
        if (std::ranges::any_of(outcome.folder, isCutShort)) halfWritten.insert(outcome.folder);
    }
    EXPECT_EQ(kills, 3 * 5);
    EXPECT_EQ(halfWritten.size(), 3u);

    // Between them these have every mixture of old and new files that a kill can leave.
    for (const Folder& folder : halfWritten) ExpectToStartOn(folder);
}

// The steps of writing that a quitting copy has begun, for the parent to read after its death.
struct Progress {
    std::atomic<int> steps = 0;
    std::atomic<double> secondsToFirst = 0;
};

TEST_F(HardTimes, AKillFromOutsideAtARandomMomentOfTheQuitLosesNothing) {
    constexpr int kMostKills = 300;
    constexpr size_t kStepsToCut = 3;
    void* shared =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Progress& progress = *new (shared) Progress;
    const auto follow = [&progress] {
        progress.steps = 0;
        Files::Instance()->writeFault = [&progress, start = Clock::now()](auto, const auto&) {
            if (progress.steps++ == 0)
                progress.secondsToFirst = Seconds(Clock::now() - start).count();
            return false;
        };
    };
    // A quit left to end, timed again now and then: on a busy host it takes longer, and kills aimed
    // by an old timing would all fall before the writes.
    constexpr int kAttemptsPerTiming = 25;
    Seconds wholeQuit{}, firstWrite{};
    const auto timeTheQuit = [&] {
        const Outcome whole = QuitInChild(follow);
        ASSERT_FALSE(whole.killed);
        ASSERT_EQ(progress.steps, kStepsOfQuit);
        wholeQuit = whole.seconds;
        firstWrite = Seconds(progress.secondsToFirst);
    };

    // Half the kills fall anywhere in the quit, and half within its writes.
    std::mt19937 dice(9);
    std::set<int> stepsCut;
    std::set<Folder> left;
    for (int attempt = 0; attempt < kMostKills && stepsCut.size() < kStepsToCut; ++attempt) {
        if (attempt % kAttemptsPerTiming == 0) {
            ASSERT_NO_FATAL_FAILURE(timeTheQuit());
        }
        const Seconds earliest = attempt % 2 ? firstWrite : Seconds(0);
        const double share = static_cast<double>(dice()) / static_cast<double>(dice.max());
        const Outcome outcome = QuitInChild(follow, earliest + (wholeQuit - earliest) * share);
        if (!outcome.killed) continue;
        ExpectEachFileOldOrNew(outcome.folder);
        if (progress.steps > 0 && progress.steps < kStepsOfQuit) stepsCut.insert(progress.steps);
        left.insert(outcome.folder);
    }
    munmap(shared, sizeof(Progress));
    EXPECT_GE(stepsCut.size(), kStepsToCut) << "the kills missed the writes";
    for (const Folder& folder : left) ExpectToStartOn(folder);
}

TEST_F(HardTimes, AFullDiskLosesNothingAndTheGameStartsOnIt) {
    // No room at all; some for each file; enough for the small files only.
    std::set<Folder> outcomes;
    for (const rlim_t room : {size_t{0}, kStub, after_.at("Town1.zelb").size() - 1}) {
        const Outcome outcome = QuitInChild([room] { LimitFileSize(room, false); });
        EXPECT_FALSE(outcome.killed);
        ExpectEachFileOldOrNew(outcome.folder);
        EXPECT_EQ(outcome.folder.size(), before_.size()) << "something is left lying about";
        outcomes.insert(outcome.folder);
    }
    EXPECT_EQ(outcomes.size(), 2u);
    for (const Folder& folder : outcomes) ExpectToStartOn(folder, 0);
    std::erase_if(log.errors, [](const auto& line) { return line.starts_with("Could not write"); });
}

}  // namespace
