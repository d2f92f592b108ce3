#pragma once

#include <filesystem>

#include "economy/language_manager.h"
#include "economy/messages.h"
#include "economy/prices.h"
#include "economy/rewards.h"
#include "engine/base/sole_instance.h"

class Button;
class ShellManagwe;
class Toggle;

// The shop: colours, limits and shells for coins, and the gallery of sample towns.
class ShopManager final : public LanguageManager, public SoleInstance<ShopManager> {
public:
    // The places of the tabs in `Toggles`.
    enum Tab { kColorTab, kCoinTab, kGalleryTab };

    Button* Cion_Btn = nullptr;  // opens the sign-in
    Button* Turntable_Btn = nullptr;
    Button* Height_Btn = nullptr;
    Button* Architecture_Btn = nullptr;
    Button* Return_Btn = nullptr;
    // By shop colour. Each has the children "ColorIcon", "ColorText", "Text" (its status) and
    // "Btn", which holds the price badge "Cion_Cion" with its "Text".
    std::vector<Node*> ColorFrame;
    Text* HLimit = nullptr;
    Text* QLimit = nullptr;
    Text* Cion_Text = nullptr;
    Text* ShellText = nullptr;
    // Texts that say "Buy".
    std::vector<Text*> Text_Language;
    std::vector<Toggle*> Toggles;

    // The gallery's cards are built under FileFrame while JzText shows, then move to Trans.
    Node* Trans = nullptr;
    Node* FileFrame = nullptr;
    Node* JzText = nullptr;
    std::vector<ShellManagwe*> saveCards;

    // Shows the present balances, limits and colours.
    void Initial();
    // The same, if there is a shop.
    static void Refresh();
    void Set_Toggle(Tab tab);
    // Buys the shell pack of that price.
    void Set_Shell(int price);

    void OnEnable() override;
    void Start() override;

private:
    void OnClick();
    void Set_Cion_Text();
    void Set_Color(int shopColor);
    // Offers the wheel when the coins do not suffice.
    static bool CanAfford(int price);
    void BuyColor(int shopColor);
    void WatchForColor(int shopColor);
    void BuyLimit(Offer offer, SignType limit, Message message);
    Routine Set_File();
    void AddCard(const std::filesystem::path& file);
};

// The pop-up that confirms a purchase of shells.
class ShellHint final : public LanguageManager {
public:
    void Close();

    void OnEnable() override { Set_Language(); }
};
