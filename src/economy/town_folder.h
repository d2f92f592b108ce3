#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/save_data.h"

// The town files of the data folder. One that cannot be read, or whose record the graph would
// refuse, is not among them.
class TownFolder {
public:
    static constexpr std::string_view saveFilePrefix = "Town";
    static constexpr std::string_view saveFileExtension = Vellmark::SaveData::kFileExtension;

    struct Town {
        std::string name;
        std::filesystem::path path;
        std::filesystem::file_time_type lastWrite;
        // The same object for as long as the file is unchanged.
        std::shared_ptr<const Vellmark::SaveData> record;
    };

    // The record of any file in the town format, if the graph would take it.
    static std::optional<Vellmark::SaveData> Read(const std::filesystem::path& file);

    // By name. Only files that changed since the last call are read.
    std::vector<Town> List();
    bool Holds(std::string_view name);
    [[nodiscard]] bool Write(const std::string& name, const Vellmark::SaveData& record);

private:
    std::vector<Town> known_;  // the unreadable ones too, without a record
};
