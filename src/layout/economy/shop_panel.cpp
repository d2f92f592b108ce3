/*
 * Builds the shop: a purse on top, and below it three pages that tabs show and hide. The
 * ShopManager is made with the panel, and each helper stores in it the buttons, texts and nodes it
 * has just built. The colour and coin pages are complete after this, apart from amounts and limits
 * that start empty. The gallery page gets just an empty list and a waiting picture, while its card
 * is registered separately as a template.
 */
#include <fmt/format.h>

#include "economy/game_manager.h"
#include "economy/shell_managwe.h"
#include "economy/shop_manager.h"
#include "economy/widget_paths.h"
#include "engine/widgets/layouts.h"
#include "layout/economy/economy.h"
#include "layout/economy/ornaments.h"

using namespace Kit;

namespace {

using ShopPanel = ManagedPanel<ShopManager>;

constexpr float kTileRadius = 18;
constexpr float kTileGap = 10;

// Dresses a box as a price: a drawing of what is paid, and the amount as its child "Text".
Box Price(Box box, const std::string& drawing, const std::string& amount, Color color) {
    Paint(box, color, Theme::kControlRadius);
    Art(box, drawing, 28).At(kLeftSide, {7, 0});
    // The amount goes in as plain text, outside the language lists. An empty one still leaves a
    // text in place to be set later.
    Label(box, amount.c_str(), 19, Theme::kPaper).Fill(36, 0, 6, 0);
    return box;
}

Text& BuyWord(Box label, ShopManager& shop) {
    // The pointer is stored and the same text is returned. Coin colours come before video colours,
    // so if the list starts empty, entry i belongs to shop colour i.
    return *shop.Text_Language.emplace_back(&LeftAligned(label).Get<Text>());
}

void AddPurse(const ShopPanel& panel) {
    ShopManager& shop = panel.manager;
    const Box purse = panel.body.Child("Purse").AlongTop(Theme::kControl);
    shop.Cion_Text = &Balance(purse.Child("Coins").Size(150, 44).At(kLeftSide), "coin");
    shop.ShellText = &Balance(purse.Child("Shells").Size(120, 44).At(kLeftSide, {160, 0}), "shell");

    // 290 is two buttons of 140 and the gap of 10.
    const Box earn = Row(purse, "Earn", kTileGap).Size(290, 44).At(kRightSide);
    shop.Cion_Btn =
        &AsButton(Face(earn, "SignIn", Icon::Gift, panel.Say("Gifts", "签到")).Size(140, 44));
    shop.Turntable_Btn =
        &AsButton(Face(earn, "Wheel", Icon::Wheel, panel.Say("Wheel", "转盘")).Size(140, 44));
}

Node& AddColorTile(Box grid, const ShopPanel& panel, int shopColor) {
    // Shop colours from kFirstVideoColor on are paid for with videos, and the ones below it with
    // coins. This decides the status words, the drawing of the price and its colour.
    const bool forVideos = shopColor >= kFirstVideoColor;
    // Shown numbers start at 1 and count the free colours first, so shop colour 0 is number
    // kFreeColors + 1.
    const int number = shopColor + GameManager::kFreeColors + 1;
    const Box tile = Plate(grid, fmt::format("Color{}", shopColor), Theme::kPaper, kTileRadius);
    TintedHouse(tile, "ColorIcon", 92).At(kTopLeft, {4, -2});
    const Words name = panel.Say(fmt::format("No.{}", number), fmt::format("{}号", number));
    LeftAligned(Label(tile, name, 16, Theme::kSoftInk))
        .Named("ColorText")
        .Size(52, 24)
        .Pin(kLeftSide)
        .At(kMiddle, {46, 24});

    // The price covers the tick and the end of the status, which are for a colour that is owned.
    Symbol(tile, Icon::Check, 26, Theme::kSea).At(kBottomRight, {-16, 14});
    const Words watch = panel.Say("Get", "观看");
    const Box status =
        Label(tile, forVideos ? watch : Words(), 16, Theme::kSoftInk).AlongBottom(38, {10, 8});
    // Only a coin tile's status is handed to the manager. A video tile has its fixed words
    // already.
    if (!forVideos) BuyWord(status, panel.manager);
    LeftAligned(status);

    // The button draws nothing itself. The PointerArea gives it something to press while the tile
    // behind stays visible.
    const Box button = tile.Child("Btn");
    button.Add<PointerArea>();
    AsButton(button);
    Price(button.Child("Cion_Cion").Size(98, 38).At(kBottomRight, {-7, 8}),
          forVideos ? "video" : "coin", "", forVideos ? Theme::kInk : Theme::kAccent);
    // Apart from the coin tiles' status text, the manager is given no pointer into the tile.
    // Anything else inside must be reached from this node, so treat the children's names and order
    // as fixed.
    return tile.node();
}

Box AddColorPage(Box pages, const ShopPanel& panel) {
    const Box page = pages.Child("ColorFrame");
    const Box grid = page.Child("Tiles").AlongTop(0);
    // With the pivot at the top, a change of the grid's height moves its lower edge and leaves the
    // first row where it is.
    grid.rect().SetPivot(kTop);
    GridLayout& layout = grid.Add<GridLayout>();
    // Four tiles take 4 * 154 + 3 * 10 = 646 of the window's 688, and a fifth would not fit.
    layout.cellSize = {154, 148};
    layout.spacing = float2(kTileGap);
    // The position in ColorFrame is the shop colour's index, so tiles must be added in this order.
    for (int color = 0; color < kShopColorCount; ++color) {
        panel.manager.ColorFrame.push_back(&AddColorTile(grid, panel, color));
    }
    return page;
}

// Refers to two widgets that belong to the scene, and owns neither.
struct LimitOffer {
    Button& buy;
    Text& limit;
};

LimitOffer AddLimitOffer(Box column, const ShopPanel& panel, Offer offer,
                         const std::string& drawing, const char* english, const char* chinese) {
    // The languages order the title differently: an amount of 50 gives "50 more blocks" in
    // English, but the name followed by "+50" in Chinese.
    const Words title = panel.Say(fmt::format("{} more {}", offer.amount, english),
                                  fmt::format("{} +{}", chinese, offer.amount));
    const Box row = Plate(column, drawing, Theme::kPaper, kTileRadius).Height(112);
    Art(row, drawing, 88).At(kLeftSide, {18, 0});
    LeftAligned(Label(row, title, 25)).Fill(126, 54, 200, 18);
    LeftAligned(Label(row, panel.Say("Your limit", "当前上限"), 18, Theme::kSoftInk))
        .Size(92, 30)
        .At(kBottomLeft, {126, 22});
    // The caption ends at 126 + 92 = 218, so the value, placed at 220, follows it closely. It is
    // empty until the manager sets it.
    const Box limit = LeftAligned(Label(row, "", 20, Theme::kSea)).Size(120, 30);
    limit.At(kBottomLeft, {220, 22});

    const Box buy = row.Child("Buy").Size(140, 56).At(kRightSide, {-20, 0});
    return {AsButton(Price(buy, "coin", Times(offer.coins), Theme::kAccent)), limit.Get<Text>()};
}

void AddShellPack(Box row, ShopManager& shop, Offer pack) {
    const Box tile =
        Plate(row, fmt::format("Pack{}", pack.coins), Theme::kPaper, kTileRadius).Size(154, 220);
    // The more shells, the smaller each is: 85 for one, 78 for two, 71 for three. The formula
    // suits small packs, as it falls below zero at 14.
    const float size = 92 - 7.0f * pack.amount;
    for (int i = 0; i < pack.amount; ++i) {
        // Runs evenly from -1 at the left to 1 at the right, so three shells get -1, 0 and 1. A
        // single shell is handled apart, since it would divide by zero.
        const float fan = pack.amount == 1 ? 0 : 2.0f * i / (pack.amount - 1) - 1;
        // How far the outer shells lie from the middle, within a width of 142. For three it is
        // (142 - 71) / 2 * 0.9, about 32. Two are drawn closer together, at about 21.
        const float reach = (142 - size) / 2 * (pack.amount == 2 ? 0.65f : 0.9f);
        const Box shell = Art(tile, "shell", size).At(kMiddle, {fan * reach, 52 - 16 * fan * fan});
        // The outer shells sit 16 lower than the middle and lean outwards by 20 degrees, like a
        // fan.
        shell.node().SetLocalRotation(AxisRotation(kForward, -fan * 20));
    }
    Label(tile, Times(pack.amount).c_str(), 28).AlongBottom(34, {8, 62});
    const Box buy = tile.Child("Buy").AlongBottom(Theme::kControl + 4, {10, 10});
    // The pack is captured by value, because the caller's loop variable is gone by the time of a
    // press. Set_Shell receives the price and not the number of shells, so the price is what
    // identifies the pack.
    AsButton(Price(buy, "coin", Times(pack.coins), Theme::kAccent))
        .onClick.Subscribe([&shop, pack] { shop.Set_Shell(pack.coins); });
}

Box AddCoinPage(Box pages, const ShopPanel& panel) {
    ShopManager& shop = panel.manager;
    const Box page = Column(pages, "CionFrame", kTileGap);
    const LimitOffer blocks =
        AddLimitOffer(page, panel, kBlockOffer, "blocks", "blocks", "数量上限");
    // The address of a reference is the widget's own address, so these pointers outlast the local
    // struct.
    shop.Architecture_Btn = &blocks.buy;
    shop.QLimit = &blocks.limit;
    const LimitOffer height =
        AddLimitOffer(page, panel, kHeightOffer, "height", "levels", "高度上限");
    shop.Height_Btn = &height.buy;
    shop.HLimit = &height.limit;

    const Box packs = Row(page, "ShellPacks", kTileGap).Height(220);
    for (const Offer pack : kShellPacks) AddShellPack(packs, shop, pack);
    return page;
}

Box AddGalleryPage(Box pages, const ShopPanel& panel) {
    ShopManager& shop = panel.manager;
    const Box page = pages.Child("ArchitectureFrame");
    // The scroll bar lies in the panel's margin, so that the cards line up with the tabs.
    const ScrollList cards = ScrollGrid(page, "Cards", {318, 232}, kTileGap);
    cards.view.Fill(-Theme::kMargin, 0, -Theme::kMargin, 0);
    shop.Trans = &cards.content.node();
    shop.FileFrame = &page.Child("FileFrame").Hidden().node();
    // Left visible, so it shows with the page until something hides it.
    const Box waiting = page.Child("Waiting");
    Art(waiting, "gull", 110).At(kMiddle, {0, 50});
    Label(waiting, panel.Say("Fetching the towns...", "小镇加载中……"), 22, Theme::kSoftInk)
        .Size(400, 40)
        .At(kMiddle, {0, -36});
    shop.JzText = &waiting.node();
    return page;
}

void AddGalleryCardTemplate() {
    const Box box = Paint(Prefab("ArchitectureFranes"), Theme::kPaper, kTileRadius);
    // The template stands outside the shop's panel, so its words belong to the card's own
    // component. That is why the component is added before any of them.
    ShellManagwe& card = box.Add<ShellManagwe>();
    TownPicture(box, card).Fill(10, 62, 10, 10);

    card.Preview_Btn = &TextButton(box, "Preview", {card, "Preview", "预览"});
    Box(*card.Preview_Btn).Size(116, Theme::kControl).At(kBottomLeft, {10, 10});

    const Box set = Plate(box, "Set", Theme::kSea, Theme::kControlRadius);
    card.Set_Btn = &AsButton(set.Size(174, Theme::kControl).At(kBottomRight, {-10, 10}));
    const Box row = Row(set, "Row", 4).Fill(8, 0, 10, 0);
    card.priceIcon = &Art(row, "shell", 30).node();
    // The text takes whatever width the shell leaves in the row.
    card.Hint_Text = &Label(row, "", 30, Theme::kPaper).Size(100, 28).Flex().Get<Text>();
}

}  // namespace

ShopManager& AddShopPanel(Box parent) {
    const auto panel = AddPanel<ShopManager>(parent, "Shop", {688, 680}, "Shop", "商店");
    ShopManager& shop = panel.manager;
    PopsUp(panel.plate);
    AddPurse(panel);

    // The tabs end at 56 + 48 = 104, and the pages begin 14 below, at 118.
    const Box tabs = Row(panel.body, "Frame", kTileGap).AlongTop(48, {0, 56});
    tabs.Add<ToggleGroup>();
    const Box pages = panel.body.Child("Pages").Fill(0, 0, 0, 118);
    // The page is built as an argument, so it exists before its tab. It is hidden here, and the
    // tab shows it while on. Toggles keeps the order of these calls, with the colours first.
    const auto addTab = [&](std::string name, const Words& words, Box page) {
        Toggle& tab = Tab(tabs, std::move(name), words);
        tab.shownWhileOn.push_back(&page.Hidden().node());
        shop.Toggles.push_back(&tab);
    };
    addTab("Colors", panel.Say("Colours", "颜色"), AddColorPage(pages, panel));
    addTab("Supplies", panel.Say("Supplies", "道具"), AddCoinPage(pages, panel));
    addTab("Gallery", panel.Say("Sample towns", "精选小镇"), AddGalleryPage(pages, panel));
    AddGalleryCardTemplate();
    return shop;
}
