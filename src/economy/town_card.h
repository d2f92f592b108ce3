#pragma once

#include "ui/save_card.h"

class Button;
class InputField;

// A card of the saved-town panel, with the player's name for the town and a delete button.
class TownCard final : public Vellmark::Ui::SaveCard {
public:
    Button* Btn = nullptr;  // deletes
    InputField* field = nullptr;
    Node* openMark = nullptr;  // shown on the open town's card

    // Shows the stored display name.
    void Set_Name();
    // Stores the field's text as the display name, or tells the player why not.
    void Field_Edit();
    // For the layout to bind.
    void Clicked();

    void Start() override;
    void Relink(const CopyMap& copies) override;

private:
    void AskDelete();

    std::string Name;
};
