/*
 * OnSetup reduces the package's languages to the two offered ones and sorts them; ToggelLanguage
 * then steps through that list, wrapping at both ends.
 */
#include "ui/language_buttons.h"

#include <algorithm>

#include "engine/text/localization.h"

namespace Vellmark::Ui {

void LanguageButtons::OnSetup(UiMaster&) {
    const Localization& localization = *Localization::Instance();
    languages = localization.languages();
    std::erase_if(languages,
                  [](const std::string& name) { return name != kChinese && name != kEnglish; });
    std::ranges::sort(languages, {}, [&](const std::string& name) {
        return localization.Translate("Menu/Language/Untranslated", name);
    });
}

void LanguageButtons::ToggelLanguage(bool left) const {
    if (languages.empty()) return;
    Localization& localization = *Localization::Instance();
    const auto found = std::ranges::find(languages, localization.currentLanguage());
    // A current language that is not offered counts as -1, so a step right lands on the first
    // entry.
    const ptrdiff_t index = found == languages.end() ? -1 : found - languages.begin();
    const ptrdiff_t count = std::ssize(languages);
    // Twice the count keeps the sum from going negative: with one language, index -1 and a step
    // left, -2 + 2 gives 0.
    localization.SetCurrentLanguage(languages[(index + (left ? -1 : 1) + 2 * count) % count]);
}

}  // namespace Vellmark::Ui
