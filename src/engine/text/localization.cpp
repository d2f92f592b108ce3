/*
 * Keeps a table of texts by term for each language and shows the current language's texts in Text
 * components. The tables are read once, at construction, which needs Files and Preferences to
 * exist already. A change of language is stored in the preferences and announced through
 * onLanguageChanged, to which each LocalizedText is subscribed while enabled.
 */
#include "engine/text/localization.h"

#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"

namespace {

constexpr std::string_view kPreferenceKey = "Localization/Language";
constexpr std::string_view kSeparator = " = ";

std::map<std::string, std::string> ReadTable(const std::string& assetPath) {
    std::map<std::string, std::string> table;
    std::istringstream lines(Files::ReadAsset(assetPath));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') continue;
        // The first separator splits the line, so "sum = a = b" gives the term "sum" the text "a =
        // b". A term that comes twice keeps the later text.
        const size_t separator = line.find(kSeparator);
        if (separator == line.npos) {
            throw AssetError(fmt::format("\"{}\" in {} gives no term a text.", line, assetPath));
        }
        table[line.substr(0, separator)] = line.substr(separator + kSeparator.size());
    }
    return table;
}

}  // namespace

Localization::Localization(const std::vector<Source>& sources, const std::string& firstLanguage) {
    // A second source for the same language replaces the first one's table; they are not merged.
    for (const Source& source : sources) tables_[source.language] = ReadTable(source.assetPath);
    const std::string stored = Preferences::GetString(kPreferenceKey);
    // A stored language that has no table any more falls back to firstLanguage.
    current_ = tables_.contains(stored) ? stored : firstLanguage;
}

std::vector<std::string> Localization::languages() const {
    std::vector<std::string> names;
    for (const auto& [name, table] : tables_) names.push_back(name);
    return names;
}

void Localization::SetCurrentLanguage(const std::string& language) {
    if (!tables_.contains(language)) return;
    Preferences::SetString(kPreferenceKey, language);
    // current_ is already the new language when the handlers run, since they translate with it.
    // Choosing the current language again calls nobody.
    if (std::exchange(current_, language) != language) onLanguageChanged();
}

// An unknown language or term gives back the term itself, which Refresh relies on for parameters
// that are plain values.
std::string Localization::Translate(const std::string& term, const std::string& language) const {
    const auto table = tables_.find(language);
    if (table == tables_.end()) return term;
    const auto entry = table->second.find(term);
    return entry == table->second.end() ? term : entry->second;
}

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Refresh();
}

void LocalizedText::SetParam(const std::string& name, std::string value) {
    params_[name] = std::move(value);
    Refresh();
}

void LocalizedText::OnEnable() {
    ticket_ = Localization::Instance()->onLanguageChanged.Subscribe([this] { Refresh(); });
    // The language may have changed while this was disabled and not subscribed.
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::Instance()->onLanguageChanged.Unsubscribe(ticket_);
}

void LocalizedText::Refresh() const {
    if (term_.empty()) return;
    const Localization& localization = *Localization::Instance();
    std::string text = localization.Translate(term_);
    for (const auto& [name, value] : params_) {
        // With the parameter "count" set to "3", "Level {count}" becomes "Level 3". A value that
        // is itself a term is translated first. One occurrence of each slot is filled.
        const std::string slot = '{' + name + '}';
        if (const size_t at = text.find(slot); at != text.npos) {
            text.replace(at, slot.size(), localization.Translate(value));
        }
    }
    node().Get<Text>().SetText(text);
}
