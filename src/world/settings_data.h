#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vellmark {

struct SettingsData {
    static constexpr std::string_view kFileName = "Sett.ings";

    std::optional<std::string> lastSave;  // the file name of the town being edited
    uint64_t saveIterator = 0;            // new town files are numbered from it
    uint8_t currentColor = 0;

    bool operator==(const SettingsData&) const = default;
};

std::string SettingsToXml(const SettingsData& settings);
// Nothing, and no log line, for malformed text.
std::optional<SettingsData> SettingsFromXml(std::string_view xml);

// The file in the data folder. A failed write is logged, and leaves the former file whole.
[[nodiscard]] bool WriteSettingsFile(const SettingsData& settings);
// As SettingsFromXml; nothing also when the file is missing.
std::optional<SettingsData> ReadSettingsFile();

}  // namespace Vellmark
