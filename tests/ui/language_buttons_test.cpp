#include "ui/language_buttons.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/text/localization.h"
#include "support/test_canvas.h"
#include "world/boot_master.h"

namespace {

using namespace Vellmark;
using Ui::LanguageButtons;
using Ui::UiMaster;

constexpr const char* kChinese = LanguageButtons::kChinese;
constexpr const char* kEnglish = LanguageButtons::kEnglish;

// A language's own name, as the menu lists it.
struct Offer {
    const char* language;
    const char* nativeName;
};

// Language buttons set up on a localization that has the given languages.
class LanguageButtonsTest : public testing::Test, public TestCanvas {
protected:
    void Offering(const std::vector<Offer>& offers) {
        std::vector<Localization::Source> sources;
        for (const Offer& offer : offers) {
            const std::filesystem::path table =
                dataFolder() / (std::string(offer.language) + ".txt");
            std::ofstream(table) << "Menu/Language/Untranslated = " << offer.nativeName << "\n";
            sources.push_back({offer.language, table.string()});
        }
        localization = &Scene::Instance()->AddAsset<Localization>(sources, offers[0].language);
        Node& boot = root().AddChild("Boot");
        boot.SetActive(false);
        boot.Add<BootMaster>();  // where the screen's root enters itself
        auto& master = screen.Add<UiMaster>();
        buttons = &screen.node().AddChild("Languages").Add<LanguageButtons>();
        buttons->OnSetup(master);
    }

    std::string After(const char* current, bool left) {
        localization->SetCurrentLanguage(current);
        left ? buttons->Button_Left() : buttons->Button_Right();
        return localization->currentLanguage();
    }

    Localization* localization = nullptr;
    LanguageButtons* buttons = nullptr;
};

// Only the two offered languages are stepped through, in the order of their own names, so English
// comes before Chinese; from a language that is not offered, right takes the first and left the
// second to last, which of two is the first too.
TEST_F(LanguageButtonsTest, TheButtonsStepThroughTheTwoOfferedLanguagesByTheirOwnNames) {
    Offering({{"Deutsch", "Deutsch"},
              {kChinese, "简体中文"},
              {"Chinese (Traditional)", "繁體中文"},
              {kEnglish, "English"},
              {"Albanian", "Shqip"}});
    struct Case {
        const char* current;
        bool left;
        const char* next;
    };
    const Case cases[] = {
        {kEnglish, false, kChinese},   {kEnglish, true, kChinese},   {kChinese, false, kEnglish},
        {kChinese, true, kEnglish},    {"Deutsch", false, kEnglish}, {"Deutsch", true, kEnglish},
        {"Albanian", false, kEnglish}, {"Albanian", true, kEnglish},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(After(c.current, c.left), c.next)
            << "from " << c.current << (c.left ? " left" : " right");
    }
}

TEST_F(LanguageButtonsTest, WithOneOfTheTwoTheButtonsStayOnIt) {
    Offering({{"Deutsch", "Deutsch"}, {kChinese, "简体中文"}});
    for (const bool left : {false, true}) {
        EXPECT_EQ(After(kChinese, left), kChinese);
        EXPECT_EQ(After("Deutsch", left), kChinese);
    }
}

}  // namespace
