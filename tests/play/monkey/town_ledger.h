#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "world/save_data.h"

// Knows which files the open town may replace, without asking the game for the town's name.
//
// A town's identity is its descent. It may replace a file that held exactly its blocks when it was
// loaded, or one that it has written since. A town that came from a code, the gallery or nothing
// descends from no file, however alike they are.
class TownLedger {
public:
    enum class Origin { File, Elsewhere };
    // Position, height and kind of each, in order.
    using Blocks = std::vector<std::array<int, 4>>;

    explicit TownLedger(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static Blocks BlocksOf(const Vellmark::SaveData& town);
    // Nothing when it cannot be read.
    static std::optional<Blocks> BlocksIn(const std::filesystem::path& file);

    // From now on no town is open, until the next call of Opened.
    void Closed();
    void Opened(const Blocks& loaded, Origin origin);
    // `file` is about to hold `written`. `standing` is the open town, or nothing while it is only
    // previewed. Returns what is wrong with that, if anything.
    std::optional<std::string> Writing(const std::filesystem::path& file, const Blocks& written,
                                       const std::optional<Blocks>& standing);

private:
    std::set<std::filesystem::path> FilesHolding(const Blocks& blocks) const;

    std::filesystem::path folder_;
    bool open_ = false;
    std::set<std::filesystem::path> ownFiles_;  // several while it has twins
};
