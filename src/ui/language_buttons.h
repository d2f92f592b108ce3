#pragma once

#include <string>
#include <vector>

#include "ui/ui_master.h"

namespace Vellmark::Ui {

// Steps through the offered languages of the localization package.
class LanguageButtons final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    static constexpr const char* kChinese = "Chinese (Simplified)";
    static constexpr const char* kEnglish = "English";

    void Button_Left() const { ToggelLanguage(true); }
    void Button_Right() const { ToggelLanguage(false); }
    void ToggelLanguage(bool left) const;

    void OnSetup(UiMaster& master) override;

private:
    std::vector<std::string> languages;  // in the order of their own names
};

}  // namespace Vellmark::Ui
