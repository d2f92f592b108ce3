/*
 * Keeps the settings as a small XML document in the data folder, with one pair of functions for
 * the text and another that moves this text to and from the file. The element names and their
 * types have to agree between SettingsToXml and SettingsFromXml.
 */
#include "world/settings_data.h"

#include "engine/storage/files.h"
#include "world/xml_record.h"

namespace Vellmark {
namespace {

constexpr const char* kRootName = "SettingsData";

Files::Path SettingsPath() {
    return Files::dataFolder() / SettingsData::kFileName;
}

}  // namespace

std::string SettingsToXml(const SettingsData& settings) {
    pugi::xml_document document;
    const pugi::xml_node root = XmlRecord::Begin(document, kRootName);
    // Without a last save the element is left out, so the text tells that case apart from an empty
    // name.
    if (settings.lastSave) XmlRecord::Write(root, "lastSave", *settings.lastSave);
    XmlRecord::Write(root, "saveIterator", settings.saveIterator);
    XmlRecord::Write(root, "currentColor", settings.currentColor);
    return XmlRecord::ToText(document);
}

std::optional<SettingsData> SettingsFromXml(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node root = XmlRecord::Parse(document, xml, kRootName);
    SettingsData settings;
    // Stops at the first field that fails; the partly filled settings are then dropped, so a
    // caller gets all of them or none.
    const bool read = root && XmlRecord::Read(root, "lastSave", settings.lastSave) &&
                      XmlRecord::Read(root, "saveIterator", settings.saveIterator) &&
                      XmlRecord::Read(root, "currentColor", settings.currentColor);
    if (!read) return std::nullopt;
    return settings;
}

bool WriteSettingsFile(const SettingsData& settings) {
    return Files::Write(SettingsPath(), SettingsToXml(settings));
}

std::optional<SettingsData> ReadSettingsFile() {
    const std::optional<std::string> xml = Files::Read(SettingsPath());
    return xml ? SettingsFromXml(*xml) : std::nullopt;
}

}  // namespace Vellmark
