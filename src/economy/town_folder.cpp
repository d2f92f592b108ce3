/*
 * Lists, reads and writes the town files of the data folder. List keeps what it found in known_
 * and reuses a record while the file's name and write time are the same, so Holds, which calls it,
 * is cheap on unchanged files but still lists the folder.
 */
#include "economy/town_folder.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/files.h"

using Vellmark::SaveData;

std::optional<SaveData> TownFolder::Read(const std::filesystem::path& file) {
    std::optional<SaveData> record = Vellmark::ReadTownFile(file);
    if (record && record->IsAcceptable()) return record;
    Log::Info("{} holds no town that can be opened.", file.filename().string());
    return std::nullopt;
}

std::vector<TownFolder::Town> TownFolder::List() {
    std::vector<Town> present;
    for (const Files::Entry& entry : Files::List(Files::dataFolder(), saveFileExtension)) {
        Town town{entry.path.filename().string(), entry.path, entry.lastWrite, nullptr};
        const auto known = std::ranges::find(known_, town.name, &Town::name);
        if (known != known_.end() && known->lastWrite == town.lastWrite) {
            // Shares the earlier object; for a file that failed before this is null, and it is not
            // tried again until its time changes.
            town.record = known->record;
        } else if (std::optional<SaveData> record = Read(town.path)) {
            town.record = std::make_shared<const SaveData>(std::move(*record));
        }
        present.push_back(std::move(town));
    }
    // Stored before the filter, so that failed files are remembered while callers never see them.
    known_ = present;
    std::erase_if(present, [](const Town& town) { return !town.record; });
    return present;
}

bool TownFolder::Holds(std::string_view name) {
    return std::ranges::any_of(List(), [&](const Town& town) { return town.name == name; });
}

// Drops the remembered entry even if the write then fails, so the next List reads the file anew.
bool TownFolder::Write(const std::string& name, const SaveData& record) {
    // Two writes may well bear the same time.
    std::erase_if(known_, [&](const Town& town) { return town.name == name; });
    return Vellmark::WriteTownFile(Files::dataFolder() / name, record);
}
