#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;

// The economy layer's languages. Its choice is independent of the localization package's.
enum class language { Chinese, English };

// Whichever of the two belongs to the stored language.
std::string InLanguage(std::string english, std::string chinese);

// Carries an element's fixed texts in both languages. The three lists are aligned; an entry of
// `Language` may be null. A derived class that overrides Awake or Relink calls this one's too.
class LanguageManager : public Component {
public:
    std::vector<Text*> Language;
    std::vector<std::string> LanguageE;
    std::vector<std::string> LanguageC;

    // Appends to all three lists.
    void AddText(Text* text, std::string english, std::string chinese);

    // Writes the texts of the stored language.
    void Set_Language();
    void Set_LanguageE() { Write(LanguageE); }
    void Set_LanguageC() { Write(LanguageC); }

    void Awake() override { Set_Language(); }
    void Relink(const CopyMap& copies) override;

private:
    void Write(const std::vector<std::string>& strings);
};
