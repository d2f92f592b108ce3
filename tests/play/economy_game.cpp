/*
 * Plays the game from a test through files, clicks and visible words. A test first writes towns,
 * settings and preferences, then calls Play, which puts the scripted host in place before booting.
 * From then on a press becomes a click on the screen followed by Rest, so the next step meets a
 * world that has finished reacting. What the game asks of its host ends up in the fixture's host
 * struct, where the test reads it.
 */
#include "play/economy_game.h"

#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "economy/android_ad_lib.h"
#include "economy/btn_manager.h"
#include "economy/current_town.h"
#include "economy/file_manager.h"
#include "economy/hint_manager.h"
#include "economy/shell_managwe.h"
#include "economy/shop_manager.h"
#include "economy/town_card.h"
#include "economy/widget_paths.h"
#include "engine/host/analytics.h"
#include "engine/host/network.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "ui/save_menu.h"
#include "ui/side_menu.h"

using namespace Vellmark;

// Serves as ad host and as analytics client. Each role gets its own instance, but they write to
// the same Host, so the counts outlive an instance and add up over restarts.
class EconomyGame::ScriptedHost final : public HostObject, public AnalyticsClient {
public:
    explicit ScriptedHost(Host& script) : script_(script) {}

    std::string CallStatic(std::string_view method, std::string_view) override {
        // A comparison adds 1 when it holds. Asking for a video only counts it; the answer comes
        // later, from FinishVideo.
        script_.videosAsked += method == "showVideoAd";
        script_.fullScreenAdverts += method == "showLog";
        return method == "getChannel" ? script_.channel : "";
    }
    void Start(std::string_view key, std::string_view channel) override {
        script_.analyticsKey = key;
        script_.analyticsChannel = channel;
    }
    void SendEvent(std::string_view name) override {
        // Throws before recording, so a failed event never shows up in events.
        if (script_.analyticsFails) throw std::runtime_error("no analytics");
        script_.events.emplace_back(name);
    }

private:
    Host& script_;
};

EconomyGame::EconomyGame() : TestGame(Launch::Later) {
    clock().frameSeconds = 1.0 / 30;
    Preferences::SetString("Language", "English");
    Preferences::SetString("Collection", "2024-05-06");
    Preferences::SetInt("RewardCollection", 1);
    for (int i = 0; i < GameManager::kSampleTownCount; ++i) {
        // Town 0 gets 98 blocks, town 1 gets 61, town 2 gets 62 and so on.
        PutTown(fmt::format("Qmf{}.Qmf", i), i == 0 ? kCheapSample : kSampleBlocks + i);
    }
}

void EconomyGame::TearDown() {
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void EconomyGame::Play() {
    Network::Instance()->scripted = true;
    Analytics::Replace(std::make_unique<ScriptedHost>(host));
    // Local defines no host class at all, while Broken defines one that throws when it is created.
    // The kind is read at creation, not here.
    if (host.kind != Host::Local) {
        HostBridge::Define(AndroidAdLib::kHostClass, [this] {
            if (host.kind == Host::Broken) throw std::runtime_error("no host");
            return std::make_unique<ScriptedHost>(host);
        });
    }
    Boot();
    RunFrames();
}

void EconomyGame::PlayInTownOf(int blocks) {
    PutTown("Town0.zelb", blocks);
    PutSettings("Town0.zelb");
    Play();
}

void EconomyGame::QuitAndPlay() {
    Quit();
    Play();
}

// Needs at least 3 blocks, as the square and the cottage take 3 and the subtraction below is
// unsigned. No column may exceed 255, because height is a uint8_t and would wrap without reaching
// the count.
SaveData EconomyGame::TownOf(int blocks) {
    constexpr std::array<int2, 6> kTowers{
        {{-27, 18}, {-18, 18}, {9, 0}, {18, 0}, {27, 0}, {-9, 9}}};
    SaveData town{.cam = {.x = 200, .y = 0, .z = 200}};
    const auto addColumn = [&town](int2 hexPos, int count) {
        town.corners.push_back({hexPos.x, hexPos.y, count});
        for (uint8_t height = 0; height < count; ++height) {
            town.voxels.push_back({height == 0 ? SaveData::kGroundKind : uint8_t(0), height});
        }
    };
    addColumn(kSquare, 1);
    addColumn(kCottage, 2);
    for (size_t i = 0; i < kTowers.size(); ++i) {
        // Shares what is left among the towers still to come, so rounding never loses a block. For
        // 98 blocks, 95 remain: the first tower gets 95 / 6 = 15, the next 80 / 5 = 16, and the
        // other four 16 each.
        addColumn(kTowers[i], (blocks - town.voxels.size()) / (kTowers.size() - i));
    }
    return town;
}

void EconomyGame::PutTown(const std::string& fileName, int blocks) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(dataFolder() / fileName) << TownToXml(TownOf(blocks));
}

void EconomyGame::PutSettings(const std::string& lastSave, uint64_t saveIterator) {
    // A fatal assertion in a helper leaves only the helper; the calling test goes on.
    ASSERT_TRUE(WriteSettingsFile({lastSave, saveIterator}));
}

int EconomyGame::BlocksIn(const std::string& fileName) {
    const std::optional<SaveData> town = ReadTownFile(dataFolder() / fileName);
    // Ground blocks count too, so a town written with 98 reads back as 98.
    return town ? std::ssize(town->voxels) : -1;
}

std::string EconomyGame::TownFiles() {
    std::vector<std::string> towns;
    for (const Files::Entry& entry : Files::List(dataFolder(), ".zelb")) {
        const std::string name = entry.path.filename();
        if (BlocksIn(name) >= 0) towns.push_back(fmt::format("{}:{}", name, BlocksIn(name)));
    }
    return fmt::format("{}", fmt::join(towns, " "));
}

void EconomyGame::FailTownWrites(bool fail) {
    // Refuses every write step of a town file, while files with other extensions still get
    // through. Passing false installs a hook that refuses nothing.
    Files::Instance()->writeFault = [fail](Files::WriteStep, const Files::Path& file) {
        return fail && file.extension() == ".zelb";
    };
}

std::string EconomyGame::townName() {
    return CurrentTown::Instance()->settingsData.lastSave.value_or("");
}

void EconomyGame::Rest() {
    // Gives the press time to start a load before the state is looked at. An idle or loaded world
    // returns at once; otherwise the load is waited out, with some time on top.
    RunSeconds(0.4f);
    if (world().state == WorldMaster::State::DoNothing || world().notLoading()) return;
    Settle();
    RunSeconds(1.5f);
}

void EconomyGame::Press(const Node& node, MouseButton button) {
    ASSERT_TRUE(node.activeInHierarchy()) << node.name() << " is not shown";
    Click(node.Get<RectTransform>().screenRect().center(), button);
    Rest();
}

const Text* EconomyGame::FindText(const std::string& words) {
    std::vector<Text*> texts;
    Ui::UiMaster::Instance()->node().CollectInChildren(texts);
    // Searches from the back, so of several equal texts the one collected last wins. Text that is
    // not running is passed over, and the match must be exact.
    const auto found = std::find_if(texts.rbegin(), texts.rend(), [&](const Text* text) {
        return text->running() && text->text() == words;
    });
    return found == texts.rend() ? nullptr : *found;
}

void EconomyGame::Press(const std::string& words) {
    const Text* text = FindText(words);
    ASSERT_TRUE(text) << "nothing reads " << words;
    Press(text);
}

bool EconomyGame::Shows(const std::string& words) {
    return FindText(words) != nullptr;
}

bool EconomyGame::Shows(Message message) {
    return Shows(HintManager::Instance()->TextOf(message));
}

void EconomyGame::Answer(Message message, const std::string& caption) {
    ASSERT_TRUE(Shows(message)) << "no dialog says " << HintManager::Instance()->TextOf(message);
    Press(caption);
}

void EconomyGame::OpenPanel(Panel panel) {
    const BtnManager& bar = *BtnManager::Instance();
    // The order must match the Panel enumerators, whose values are the indices here.
    const std::array buttons = {bar.Set_Btn, bar.Shop_Btn, bar.Sign_In_Btn, bar.File_Btn,
                                bar.Turntable_Btn};
    if (!IsOpen(panel)) Press(buttons.at(static_cast<size_t>(panel)));
    ASSERT_TRUE(IsOpen(panel));
}

void EconomyGame::ClosePanel(Panel panel) {
    Press(NodeAt(PanelCtrl::Instance()->FrameOf(panel), "Window/Plate/Close"));
    ASSERT_FALSE(IsOpen(panel));
}

bool EconomyGame::IsOpen(Panel panel) {
    return PanelCtrl::Instance()->FrameOf(panel).activeInHierarchy();
}

void EconomyGame::PressInSideMenu(const std::string& words) {
    const Ui::SideMenu& menu = *Ui::UiMaster::Instance()->sideMenu;
    // Goes by the state the menu is heading for, so escape is not pressed again while it is still
    // opening. The wait after it lets the menu arrive.
    if (!menu.openState.targetBool()) PressKey("escape");
    RunSeconds(0.6f);
    Press(words);
}

TownCard* EconomyGame::CardOf(const std::string& fileName) {
    // A card's node bears the name of its town file, which is what the lookup relies on.
    for (const Node* slot : game().file->Cardslots) {
        if (const Node* card = slot->Find(fileName)) return &card->Get<TownCard>();
    }
    return nullptr;
}

void EconomyGame::OpenFromPanel(const std::string& fileName) {
    OpenPanel(Panel::Towns);
    ASSERT_TRUE(CardOf(fileName)) << fileName;
    Press(CardOf(fileName));
}

void EconomyGame::OpenFromBrowser(const std::string& fileName) {
    const Ui::SaveMenu& browser = *Ui::UiMaster::Instance()->saveMenu;
    if (!browser.openState.targetBool()) PressInSideMenu("My towns");
    Press(NodeAt(*browser.activeCards, fileName));
}

ShellManagwe& EconomyGame::Sample(int number) {
    OpenPanel(Panel::Shop);
    Press("Sample towns");
    const ShopManager& shop = *ShopManager::Instance();
    EXPECT_TRUE(RunUntil([&] { return !shop.JzText->activeSelf(); }));
    RunFrames();
    const auto card = std::ranges::find(shop.saveCards, number, &ShellManagwe::TransId);
    // Throws because a function that returns a reference cannot use ASSERT_TRUE.
    if (card == shop.saveCards.end()) throw std::logic_error("the gallery lacks that town");
    // Cards stand two to a row, and position 1 is the top. With nine cards, index 5 is in row 5 /
    // 2 = 2, the depth is 2 / 4 = 0.5, and the list scrolls to 0.5.
    const float depth = (card - shop.saveCards.begin()) / 2 / ((shop.saveCards.size() - 1) / 2.0f);
    shop.Trans->FindInParents<ScrollView>()->SetVerticalNormalizedPosition(1 - depth);
    RunFrames();
    return **card;
}

void EconomyGame::FinishVideo(const std::string& answer) {
    // The message finds its receiver by node name, so the name is taken from the live component.
    HostBridge::SendMessage(Find<AndroidCustomAPI>().node().name(), answer, "");
    Rest();
}

std::string EconomyGame::BlockLabel() {
    const std::string& text = BtnManager::Instance()->Building_Text->text();
    // Keeps what follows the first line break. Without one, npos + 1 wraps to 0 and the whole text
    // is returned.
    return text.substr(text.find('\n') + 1);
}

std::string EconomyGame::HeightLabel() {
    const std::string& text = BtnManager::Instance()->Height_Text->text();
    return text.substr(text.find('\n') + 1);
}
