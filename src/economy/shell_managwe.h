#pragma once

#include "ui/save_card.h"

class Button;

// A card of the gallery: a sample town to preview, to unlock with shells, and then to build on.
class ShellManagwe final : public Vellmark::Ui::SaveCard {
public:
    Text* Hint_Text = nullptr;  // the price, or "Go"
    Node* priceIcon = nullptr;  // shown beside the price
    Button* Set_Btn = nullptr;  // unlocks, or goes there
    Button* Preview_Btn = nullptr;

    int TransId = 0;        // the sample's number
    bool Set_Bool = false;  // it is unlocked

    void ShowSample(int number, const std::filesystem::path& file, Vellmark::SaveData record);
    // Reads the unlock flag and shows it.
    void Set_Text();
    // The price in shells of a town of that many blocks.
    static int Set_Shells(int blockCount);

    void Start() override;
    void Relink(const CopyMap& copies) override;

private:
    int blockCount() const;
    std::string unlockKey() const;
    void UnlockOrGo();
    void Unlock();
    void Go();
    void AskPreview();
    void StartPreview();
    // One event for all towns and one for this.
    void Report(const std::string& eventName) const;
};
