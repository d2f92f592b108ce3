/*
 * Writes an element's fixed texts in the stored language, once on Awake and again whenever
 * Set_Language is called. Entry i of the chosen string list goes to entry i of the labels.
 */
#include "economy/language_manager.h"

#include "economy/game_manager.h"
#include "engine/text/text.h"

std::string InLanguage(std::string english, std::string chinese) {
    const bool isEnglish = GameManager::Language() == language::English;
    return std::move(isEnglish ? english : chinese);
}

void LanguageManager::AddText(Text* text, std::string english, std::string chinese) {
    Language.push_back(text);
    LanguageE.push_back(std::move(english));
    LanguageC.push_back(std::move(chinese));
}

void LanguageManager::Set_Language() {
    if (Language.empty()) return;
    if (GameManager::Language() == language::English) {
        Set_LanguageE();
    } else {
        Set_LanguageC();
    }
}

void LanguageManager::Relink(const CopyMap& copies) {
    copies.Relink(Language);
}

void LanguageManager::Write(const std::vector<std::string>& strings) {
    for (size_t i = 0; i < Language.size(); ++i) {
        // A null label is skipped but keeps its index, so the later strings stay aligned. A label
        // without a string makes `at` throw.
        if (Language[i]) Language[i]->SetText(strings.at(i));
    }
}
