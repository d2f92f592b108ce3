/*
 * Sells colours, limits and shells, and fills the gallery with sample towns. Balances and
 * ownership are kept in GameManager; a purchase changes them there and then redraws the labels
 * from it. Coin purchases pass through CanAfford, which only checks and, on failure, offers the
 * wheel, so the caller does the charging. The gallery is loaded by a routine started once in
 * Start, a file per frame, and its cards join saveCards as they are built.
 */
#include "economy/shop_manager.h"

#include <algorithm>
#include <charconv>

#include "economy/android_ad_lib.h"
#include "economy/game_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/hint_manager.h"
#include "economy/object_pool.h"
#include "economy/panel_ctrl.h"
#include "economy/shell_managwe.h"
#include "economy/town_folder.h"
#include "economy/widget_paths.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "engine/storage/files.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace {

// Where a colour's label stands once it is owned, from the middle of its frame.
constexpr float kOwnedLabelX = 20;

// In coins, or in videos still to watch.
int PriceLeft(int shopColor) {
    // Colour 10 has counter 1 and costs 10 videos, so after 4 of them 6 are left. Colour 0 gives a
    // negative counter and keeps its full 500 coins. The result can reach zero or less once enough
    // videos are counted.
    const int counter = shopColor - kFirstVideoColor;
    return ColorPrice.at(shopColor) - (counter < 0 ? 0 : GameManager::Instance()->Get_Ads(counter));
}

// Joins all digits of the name, wherever they stand, so "a1b2" gives 12; digits in the extension
// count too. A name without digits, or with a number too large for an int, gives nothing.
std::optional<int> NumberIn(std::string name) {
    std::erase_if(name, [](char letter) { return letter < '0' || letter > '9'; });
    int number = 0;
    const auto result = std::from_chars(name.data(), name.data() + name.size(), number);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

}  // namespace

void ShopManager::OnEnable() {
    Initial();
    // Coming back from a preview, the player lands in the gallery again.
    Set_Toggle(GameManager::Instance()->Preview ? kGalleryTab : kColorTab);
    AndroidAdLib::GameFull("ShopPanel");
}

void ShopManager::Start() {
    OnClick();
    // A routine of the shop's own would end when the panel closes.
    GameManager::Instance()->StartRoutine(Set_File());
}

void ShopManager::OnClick() {
    PanelCtrl::Closes(*Return_Btn, Panel::Shop);
    PanelCtrl::Opens(*Cion_Btn, Panel::SignIn);
    PanelCtrl::Opens(*Turntable_Btn, Panel::Wheel);
    Height_Btn->onClick.Subscribe(
        [this] { BuyLimit(kHeightOffer, SignType::Upper, Message::HeightRaised); });
    Architecture_Btn->onClick.Subscribe(
        [this] { BuyLimit(kBlockOffer, SignType::Block, Message::BlocksRaised); });
    for (int color = 0; color < std::ssize(ColorFrame); ++color) {
        Button& button = NodeAt(*ColorFrame[color], "Btn").Get<Button>();
        // The index is captured by value, so each button keeps its own colour after the loop has
        // moved on.
        button.onClick.Subscribe([this, color] { BuyColor(color); });
    }
}

void ShopManager::Refresh() {
    if (Instance()) Instance()->Initial();
}

void ShopManager::Initial() {
    for (Text* text : Text_Language) text->SetText(InLanguage("Buy", "购买"));
    for (int color = 0; color < std::ssize(ColorFrame); ++color) Set_Color(color);
    // Cards already built are refreshed even while the gallery is still loading.
    for (ShellManagwe* card : saveCards) card->Set_Text();
    Set_Cion_Text();
}

void ShopManager::Set_Toggle(Tab tab) {
    Toggles.at(tab)->SetIsOn(true);
}

void ShopManager::Set_Cion_Text() {
    const GameManager& game = *GameManager::Instance();
    Cion_Text->SetText(std::to_string(game.Cion()));
    QLimit->SetText(Times(game.ArchitectureLimit()));
    HLimit->SetText(Times(game.HeightLimit()));
    ShellText->SetText(Times(game.Shell()));
}

void ShopManager::Set_Color(int shopColor) {
    const GameManager& game = *GameManager::Instance();
    const Node& frame = *ColorFrame[shopColor];
    const bool owned = game.Get_ColorPrefs(shopColor) != 0;
    const int price = PriceLeft(shopColor);
    NodeAt(frame, "ColorIcon").Get<Graphic>().SetColor(game.ShopColor(shopColor));
    // The badge goes once the colour is owned, and also when no videos are left to watch.
    NodeAt(frame, "Btn/Cion_Cion").SetActive(!owned && price > 0);
    NodeAt(frame, "Btn/Cion_Cion/Text").Get<Text>().SetText(Times(price));
    if (!owned) return;
    RectTransform& label = NodeAt(frame, "ColorText").Get<RectTransform>();
    // Only x moves; y stays as laid out.
    label.SetAnchoredPosition({kOwnedLabelX, label.anchoredPosition().y});
    NodeAt(frame, "Text").Get<Text>().SetText(InLanguage("Unlocked", "已解锁"));
}

bool ShopManager::CanAfford(int price) {
    // A balance equal to the price is enough. On false the player has already been told, so
    // callers just return.
    if (GameManager::Instance()->Cion() >= price) return true;
    HintManager::Instance()->Ask(Message::TooFewCoins, Message::NotNow, Message::Spin,
                                 [] { PanelCtrl::Instance()->AddSetFrame(Panel::Wheel); });
    return false;
}

void ShopManager::BuyColor(int shopColor) {
    GameManager& game = *GameManager::Instance();
    HintManager& hints = *HintManager::Instance();
    // Ownership is tested first, so an owned colour can be neither charged nor given another
    // video.
    if (game.Get_ColorPrefs(shopColor)) {
        hints.Notify(Message::ColorOwned);
    } else if (shopColor >= kFirstVideoColor) {
        WatchForColor(shopColor);
    } else if (CanAfford(ColorPrice[shopColor])) {
        // Nothing is charged until the dialog is confirmed; closing it leaves coins and colour as
        // they were.
        hints.ShowColor(shopColor, Message::Unlock).onClick = [this, &game, shopColor] {
            game.Set_Cion(-ColorPrice[shopColor]);
            game.UnlockColor(shopColor);
            Initial();
        };
    }
}

// The host's reward grants the colour when its counter reaches the price.
void ShopManager::WatchForColor(int shopColor) {
    GameManager& game = *GameManager::Instance();
    if (PriceLeft(shopColor) <= 0) {
        Log::Info("Shop colour {} was paid for already.", shopColor);
        game.UnlockColor(shopColor);
        Initial();
    }
    AndroidAdLib::WatchVideo([this, &game, shopColor] {
        // Counters start at the first video colour: colour 9 uses 0 and colour 11 uses 2.
        game.Set_Ads(shopColor - kFirstVideoColor);
        Initial();
    });
}

void ShopManager::BuyLimit(Offer offer, SignType limit, Message message) {
    if (!CanAfford(offer.coins)) return;
    // Charged at once, without a confirmation: 100 coins for 5 of height, or 200 for 10 blocks.
    GameManager::Instance()->Set_Cion(-offer.coins);
    HintManager::Instance()->Give(message, limit, offer.amount);
    Set_Cion_Text();
}

void ShopManager::Set_Shell(int price) {
    if (!CanAfford(price)) return;
    // The price doubles as the pack's key, so the prices in kShellPacks must stay distinct: 6000
    // finds the pack of 2 shells. A price that is not listed ends here with nothing charged.
    const auto pack = std::ranges::find(kShellPacks, price, &Offer::coins);
    if (pack == kShellPacks.end()) return;
    HintManager::Instance()->Set_Obj(pack->amount);
    GameManager::Instance()->Set_Shell(pack->amount);
    GameManager::Instance()->Set_Cion(-price);
    Set_Cion_Text();
}

Routine ShopManager::Set_File() {
    while (!GameManager::Instance()->FileQmf) co_await NextFrame();
    const auto fileInfos = Files::List(Files::dataFolder(), GameManager::kSampleExtension);
    for (const Files::Entry& entry : fileInfos) {
        AddCard(entry.path);
        // One card per frame spreads the reading of the files. Initial can run between two frames,
        // which is fine because AddCard finishes a card before the routine yields.
        co_await NextFrame();
    }
    JzText->SetActive(false);
    // The listing need not be in numeric order, so the cards are sorted once all are there. Moving
    // them to Trans in that order sets their order on screen; cards with equal numbers stay as
    // listed.
    std::ranges::stable_sort(saveCards, {}, &ShellManagwe::TransId);
    for (ShellManagwe* card : saveCards) card->node().SetParent(*Trans);
}

void ShopManager::AddCard(const std::filesystem::path& file) {
    const std::optional<int> number = NumberIn(file.filename().string());
    const std::optional<Vellmark::SaveData> record = TownFolder::Read(file);
    // A file without a number or an acceptable record gets no card, and the loading goes on.
    if (!number || !record) return;
    Node& card = ObjectPool::GetInstance().GetObj("ArchitectureFranes", *FileFrame);
    saveCards.push_back(&card.Get<ShellManagwe>());
    saveCards.back()->ShowSample(*number, file, *record);
}

void ShellHint::Close() {
    HintManager::Instance()->Des_Obj(node());
}
