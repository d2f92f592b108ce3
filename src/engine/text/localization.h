#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/scene/signal.h"

// Texts by term, in several languages, and the player's choice among those.
class Localization : public SoleInstance<Localization> {
public:
    struct Source {
        std::string language;
        std::string assetPath;  // lines of "Term = text"; '#' starts a comment line
    };

    // Starts in the stored language, else in `firstLanguage`. Throws AssetError.
    Localization(const std::vector<Source>& sources, const std::string& firstLanguage);

    std::vector<std::string> languages() const;
    const std::string& currentLanguage() const { return current_; }
    // Stores the choice. A language that it does not have is ignored.
    void SetCurrentLanguage(const std::string& language);
    Signal<> onLanguageChanged;

    // What is no term comes back as it is.
    std::string Translate(const std::string& term, const std::string& language) const;
    std::string Translate(const std::string& term) const { return Translate(term, current_); }

private:
    std::map<std::string, std::map<std::string, std::string>> tables_;
    std::string current_;
};

// Keeps the Text on its node in the current language.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string term = {}) : term_(std::move(term)) {}

    // An empty term leaves the text alone.
    void SetTerm(std::string term);
    // Takes the place of "{name}". The value is translated too.
    void SetParam(const std::string& name, std::string value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() const;

    std::string term_;
    std::map<std::string, std::string> params_;
    int ticket_ = 0;
};
