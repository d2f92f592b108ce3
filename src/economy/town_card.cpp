/*
 * Lets the player name a saved town and ask for its deletion. The display name is a preference
 * stored under the node's name, so renaming leaves the node's own name alone. Clicks and confirmed
 * deletions are passed to the file manager with this card.
 */
#include "economy/town_card.h"

#include <algorithm>

#include "economy/file_manager.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

namespace {

constexpr size_t kMaxNameLength = 4;

bool FitsInName(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) {
        return letter >= first && letter <= last;
    };
    return within(0x4E00, 0x9FA5) || within('A', 'Z') || within('a', 'z') || within('0', '9');
}

}  // namespace

void TownCard::Set_Name() {
    Name = Preferences::GetString(node().name());
    field->SetText(Name);
}

void TownCard::Field_Edit() {
    const std::string typed = field->text();
    // Empty or unchanged text is ignored, so a name cannot be cleared this way.
    if (typed.empty() || typed == Name) return;

    const std::u32string letters = DecodeUtf8(typed);
    const bool plain = std::ranges::all_of(letters, FitsInName);
    // The limit counts characters, not bytes: four Chinese characters take twelve bytes in UTF-8
    // and still fit.
    if (plain && letters.size() <= kMaxNameLength) {
        Preferences::SetString(node().name(), typed);
        Set_Name();
    } else {
        // A name that is both too long and has bad characters is reported for the characters.
        HintManager::Instance()->Notify(plain ? Message::NameTooLong
                                              : Message::NameHasBadCharacters);
        field->SetText("");
    }
}

void TownCard::Clicked() {
    GameManager::Instance()->file->Clicked(*this);
}

void TownCard::Start() {
    Btn->onClick.Bind(*this, &TownCard::AskDelete);
}

void TownCard::Relink(const CopyMap& copies) {
    SaveCard::Relink(copies);
    copies.Relink(Btn, field, openMark);
}

void TownCard::AskDelete() {
    HintManager::Instance()->Ask(Message::AskDelete, Message::Cancel, Message::Yes, [this] {
        GameManager::Instance()->file->Button_Focus_Delete_Full(*this);
    });
}
