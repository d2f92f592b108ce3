/*
 * Compares towns by their sorted blocks to decide whether a town file may be written. Opened
 * collects the files that hold the loaded blocks, Writing checks that set and updates it, and
 * Closed empties it. Writing has to be called before the file changes, since it looks at what the
 * folder holds at that moment.
 */
#include "play/monkey/town_ledger.h"

#include <algorithm>

#include "engine/storage/files.h"

using Vellmark::SaveData;

TownLedger::Blocks TownLedger::BlocksOf(const SaveData& town) {
    Blocks blocks;
    for (const SaveData::C& corner : town.corners) {
        for (int i = 0; i < corner.count; ++i) {
            // The voxels of all corners lie in one flat list, so the blocks made so far give the
            // next index. `at` throws when the corners claim more voxels than there are.
            const SaveData::V voxel = town.voxels.at(blocks.size());
            blocks.push_back({corner.x, corner.y, voxel.h, voxel.t});
        }
    }
    // Sorted, two towns compare equal whatever order their corners were stored in.
    std::ranges::sort(blocks);
    return blocks;
}

std::optional<TownLedger::Blocks> TownLedger::BlocksIn(const Files::Path& file) {
    const std::optional<SaveData> town = Vellmark::ReadTownFile(file);
    return town ? std::optional(BlocksOf(*town)) : std::nullopt;
}

void TownLedger::Closed() {
    open_ = false;
    ownFiles_.clear();
}

void TownLedger::Opened(const Blocks& loaded, Origin origin) {
    open_ = true;
    if (origin == Origin::File) ownFiles_ = FilesHolding(loaded);
}

std::optional<std::string> TownLedger::Writing(const Files::Path& file, const Blocks& written,
                                               const std::optional<Blocks>& standing) {
    // An empty `standing` is unequal to any `written`, so a preview does not count as the open
    // town.
    const bool isOpenTown = open_ && written == standing;
    if (Files::Exists(file)) {
        if (!isOpenTown || !ownFiles_.contains(file)) return "is replaced by another town";
        // Twins part here: of {A, B}, writing A leaves {A}, and B keeps the older blocks.
        ownFiles_ = {file};
    } else if (isOpenTown) {
        ownFiles_.insert(file);
    } else {
        if (FilesHolding(written).empty()) return "gets neither the player's town nor a duplicate";
        ownFiles_.erase(file);
    }
    return std::nullopt;
}

std::set<Files::Path> TownLedger::FilesHolding(const Blocks& blocks) const {
    std::set<Files::Path> files;
    for (const Files::Entry& entry : Files::List(folder_, SaveData::kFileExtension)) {
        if (BlocksIn(entry.path) == blocks) files.insert(entry.path);
    }
    return files;
}
