/*
 * Puts the economy's interface together and connects it to its managers. AddEconomy gives the game
 * manager its palette and sprites, adds the host bridge under that manager's node, then builds the
 * HUD, the dialogs and five panels. The panels share one hidden container, whose PanelCtrl is
 * given the node of each. The town panel's manager is also linked with both the world master and
 * the game manager.
 */
#include "layout/economy/economy.h"

#include "economy/android_ad_lib.h"
#include "economy/file_manager.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "economy/local_host.h"
#include "economy/panel_ctrl.h"
#include "economy/set_manager.h"
#include "economy/shop_manager.h"
#include "economy/sign_manager.h"
#include "economy/turntable_manager.h"
#include "layout/screen/kit.h"

using namespace Kit;

namespace {

// The name to which the host sends its answers.
constexpr const char* kHostReceiver = "AndroidCustomAPI";

void AddBridges(Node& parent) {
    HostBridge::Define(AndroidAdLib::kHostClass,
                       [] { return std::make_unique<LocalHost>(kHostReceiver); });
    // The node must bear the same name that LocalHost is given above, or the host's answers would
    // not find it.
    Node& receiver = parent.AddChild(kHostReceiver);
    receiver.Add<AndroidAdLib>();
    receiver.Add<AndroidCustomAPI>();
}

void AddDialogs(Box region) {
    HintManager& hints = region.Child("Hints").Add<HintManager>();
    hints.LanguageE = LoadMessages("text/messages_en.txt");
    hints.LanguageC = LoadMessages("text/messages_zh.txt");
    AddDialogTemplates();
}

}  // namespace

void AddEconomy(const Vellmark::ScreenRegions& regions) {
    GameManager& game = *GameManager::Instance();
    game.palette = &regions.palette;
    game.Receive_Spr = ArtSprite("day_claimed");
    game.TewReceive_Spr = ArtSprite("day_double_claimed");
    game.Prop_Spr = {ArtSprite("coins"), ArtSprite("height"), ArtSprite("blocks"),
                     ArtSprite("paint")};
    AddBridges(game.node());
    AddHud(regions.hud, regions.paletteGroup);
    AddDialogs(regions.dialogs);

    const Box container = regions.panels.Child("FramePanel").Hidden();
    PanelCtrl& panels = container.Add<PanelCtrl>();
    SetManager& settings = AddSettingsPanel(container);
    FileManager& towns = AddTownsPanel(container);
    panels.Set_Frame = &settings.node();
    panels.Shop_Frame = &AddShopPanel(container).node();
    panels.Sign_In_Frame = &AddSignInPanel(container).node();
    panels.File_Frame = &towns.node();
    panels.Turntable_Frame = &AddWheelPanel(container).node();

    towns.master = &regions.master;
    game.file = regions.master.fileManager = &towns;
    // Comes last because it gathers from the trees as they stand: what is added to the HUD or the
    // panels later is not in the list.
    regions.hud.node().CollectInChildren(settings.languages);
    container.node().CollectInChildren(settings.languages);
}
