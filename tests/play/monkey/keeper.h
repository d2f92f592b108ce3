#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "play/monkey/town_ledger.h"
#include "support/captured_log.h"

class Node;
class TestGame;

// Watches the game while the monkey plays: counts what it gets to see, and checks what must hold.
// It changes nothing. Its checks throw std::runtime_error, which says what is wrong.
class Keeper {
public:
    // The beginning of the one error line that a failing host may cause.
    static constexpr const char* kHostFailure = "The host fails";

    explicit Keeper(TestGame& game);

    // For a game that has just started.
    void Attend();
    // Has it learn of the control's clicks, to tell what caused a load.
    void ListenTo(Node& control);
    // A finished temporary file is about to take this name.
    void BeforeRename(const std::filesystem::path& file);
    void ExpectFailedWrite() { ++failedWritesDue_; }

    void CheckFrame();
    // The costly checks, for when the pipeline rests.
    void CheckAtRest();
    void CheckLog();
    // The open town's blocks, if the next start has to show them.
    std::optional<TownLedger::Blocks> TownToKeep();
    TownLedger::Blocks StandingBlocks();

    void Count(const std::string& sight) { ++sights_[sight]; }
    const std::map<std::string, int>& sights() const { return sights_; }

private:
    void OnLoadBegun();
    std::string CauseOfLoad() const;
    void CheckLeftTownIsSaved();
    void CheckSampleCopy(const std::filesystem::path& file);
    void FollowLoad();
    void CountSights();
    void CheckEconomy();
    void CheckScreenLightens();

    TestGame& game_;
    CapturedLog log_;
    TownLedger ledger_;
    std::map<std::string, int> sights_;
    std::set<std::string> inSight_;
    std::set<const Node*> listenedTo_;

    std::string clickedRole_;                     // in this frame
    std::optional<std::string> townName_;         // after the last frame
    std::optional<TownLedger::Origin> loadFrom_;  // while one is under way
    // Found within the game's own calls, which would swallow an exception.
    std::optional<std::string> finding_;
    int failedWritesDue_ = 0;
    int blocksSeen_ = 0;
    int framesLoading_ = 0;
    float secondsVeiled_ = 0;
};
