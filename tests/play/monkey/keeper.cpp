/*
 * Watches the game at the end of each frame the monkey runs, and throws as soon as something that
 * must hold does not. Clicks, the start of a load and the renaming of a written file reach it as
 * callbacks in the midst of a frame. These note what they learn, and a fault found there waits in
 * finding_ until CheckLog throws it. CheckFrame then turns the notes into counts and checks, and
 * CheckAtRest adds the slow audits. Attend has to follow each start of the game before the first
 * CheckFrame, since it subscribes to the new world and drops what belonged to the last one.
 */
#include "play/monkey/keeper.h"

#include <utility>

#include "economy/btn_manager.h"
#include "economy/current_town.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "economy/panel_ctrl.h"
#include "engine/gfx/camera.h"
#include "engine/storage/files.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "graph/graph.h"
#include "input/focus.h"
#include "play/monkey/curiosity.h"
#include "support/graph_invariants.h"
#include "support/placed_props.h"
#include "support/solved_town.h"
#include "support/test_game.h"
#include "ui/base_button.h"
#include "ui/dim.h"
#include "ui/save_menu.h"
#include "ui/side_menu.h"
#include "world/maker.h"

using namespace Vellmark;

namespace {

// Counted in a row: one frame without a load sets the count back to zero.
constexpr int kLongestLoadFrames = 5000;
constexpr float kLongestFadeSeconds = 10;

// The names are keys of the counted sights. CheckEconomy also holds the number of open panels
// listed here against PanelCount, so a panel that counts there has to be listed here too.
constexpr std::pair<Panel, const char*> kPanels[] = {{Panel::Settings, "panel Settings"},
                                                     {Panel::Shop, "panel Shop"},
                                                     {Panel::SignIn, "panel SignIn"},
                                                     {Panel::Towns, "panel Towns"},
                                                     {Panel::Wheel, "panel Wheel"}};

// Ties a piece of the text from CauseOfLoad to the name under which the load is counted and to the
// origin that the ledger is told. The last entry has an empty piece, which is found in every text,
// so the search always ends on an entry and its result can be dereferenced.
struct LoadCause {
    std::string_view partOfRole;
    const char* name;
    TownLedger::Origin origin;
};

// The first that fits counts.
constexpr LoadCause kLoadCauses[] = {
    {"/Bar/Return", "return from preview", TownLedger::Origin::File},
    {"/Code/Load", "code", TownLedger::Origin::Elsewhere},
    {"/Browser/", "browser", TownLedger::Origin::File},
    {"/CardSlot_", "panel", TownLedger::Origin::File},
    {"preview", "preview", TownLedger::Origin::Elsewhere},
    {"sample", "sample", TownLedger::Origin::Elsewhere},
    {"new", "new", TownLedger::Origin::Elsewhere},
    {"deletion", "deletion", TownLedger::Origin::Elsewhere},
    {"", "other", TownLedger::Origin::File},
};

// The message is formatted only on a fault, but the arguments are evaluated on every call, so they
// must be valid even when the condition holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

bool IsOpen(Panel panel) {
    return PanelCtrl::Instance()->FrameOf(panel).activeInHierarchy();
}

bool Browsing() {
    return Ui::UiMaster::Instance()->saveMenu->openState.targetBool();
}

}  // namespace

Keeper::Keeper(TestGame& game) : game_(game), ledger_(game.dataFolder()) {}

// A node's address means nothing after a restart, and one that is used again would keep a new
// control from being heard, so the set is emptied first. A town that exists counts as a load from
// a file. FollowLoad opens it in the ledger at once if that load is already over, or else in a
// later frame.
void Keeper::Attend() {
    listenedTo_.clear();
    townName_.reset();
    ledger_.Closed();
    loadFrom_.reset();
    if (CurrentTown::Instance()->exists()) loadFrom_ = TownLedger::Origin::File;
    Count(loadFrom_ ? "load start" : "dark start");
    FollowLoad();

    // Every load begins by emptying the history, even one that is over within the frame.
    game_.world().maker->onQueueChange.Subscribe([this](int, int) {
        // The queue changes at other times too, so the state decides whether this is a load.
        if (game_.world().state == WorldMaster::State::PreLoad) OnLoadBegun();
    });
}

// A control is subscribed to once, however often the monkey comes across it. Its role is read now
// and kept by value, so the click needs nothing from the node. Either kind of button may sit on
// the control, hence the two attempts.
void Keeper::ListenTo(Node& control) {
    if (!listenedTo_.insert(&control).second) return;
    const auto note = [this, role = RoleOf(control)] { clickedRole_ = role; };
    if (auto* button = control.TryGet<Selectable>()) button->onClick.Subscribe(note);
    if (auto* button = control.TryGet<Ui::BaseButton>()) button->onClick.Subscribe(note);
}

// Runs inside the game's own call, before the old town is forgotten. The town that is left can be
// compared only while its blocks still stand and the ledger has not been closed. If another load
// was under way, the blocks may be incomplete, so that check is skipped.
void Keeper::OnLoadBegun() {
    const std::string role = CauseOfLoad();
    const LoadCause& cause = *std::ranges::find_if(kLoadCauses, [&](const LoadCause& candidate) {
        // The order of the table matters: a role with both "/Browser/" and "/CardSlot_" in it
        // counts as "browser", because that entry comes first.
        return role.find(candidate.partOfRole) != std::string::npos;
    });
    Count(fmt::format("load {}", cause.name));
    if (!GameManager::Instance()->New_Bool && !loadFrom_) CheckLeftTownIsSaved();
    ledger_.Closed();
    loadFrom_ = cause.origin;
    // A load that begins during another gets the full number of frames for itself.
    framesLoading_ = 0;
}

// Only a new town comes with the offer not to save.
void Keeper::CheckLeftTownIsSaved() {
    // The name dates from the end of the last frame, because the settings may already name the
    // next town. Without a name there is no file to compare, and a file that gives no blocks
    // raises no finding here.
    if (!townName_) return;
    const auto saved = TownLedger::BlocksIn(game_.dataFolder() / *townName_);
    const bool isSample = townName_->ends_with(GameManager::kSampleExtension);
    if (saved && !isSample && saved != StandingBlocks())
        finding_ = *townName_ + " loses its changes";
}

// Videos and held buttons cause loads without a click.
std::string Keeper::CauseOfLoad() const {
    // The game's flags are asked before the click, as they hold whatever was pressed. The sample
    // flag gives way to a click on Return, so that the table can tell a return from a preview.
    // With the browser open and no click in this frame, a deletion is assumed. An empty result
    // ends up as "other".
    const GameManager& economy = *GameManager::Instance();
    if (economy.Preview) return "preview";
    if (economy.New_Bool) return "new";
    if (economy.TemmporaryBool && !clickedRole_.ends_with("/Return")) return "sample";
    if (Browsing() && clickedRole_.empty()) return "deletion";
    return clickedRole_;
}

void Keeper::FollowLoad() {
    if (!loadFrom_ || game_.world().loadUnderWay()) return;
    // Taking the origin out of loadFrom_ makes this happen once per load. The block count is set
    // afresh afterwards, or CountSights would take the loaded blocks for built ones.
    ledger_.Opened(StandingBlocks(), *std::exchange(loadFrom_, std::nullopt));
    blocksSeen_ = game_.blockCount();
}

TownLedger::Blocks Keeper::StandingBlocks() {
    return TownLedger::BlocksOf(game_.Town());
}

// At this moment the old file still has its name and the new content lies beside it with ".tmp"
// added. So Exists tells a replaced file from a new one, and the new content can be read before it
// counts. During a preview the standing blocks are withheld from the ledger, since they are not
// those of the player's town.
void Keeper::BeforeRename(const Files::Path& file) {
    if (file.extension() == GameManager::kSampleExtension) return CheckSampleCopy(file);
    if (file.extension() != SaveData::kFileExtension) return;
    Count(Files::Exists(file) ? "town file replaced" : "town file made");
    std::optional<TownLedger::Blocks> standing;
    if (!GameManager::Instance()->Preview) standing = StandingBlocks();
    const auto written = TownLedger::BlocksIn(file.string() + ".tmp");
    const auto fault = written ? ledger_.Writing(file, *written, standing) : "cannot be read back";
    if (fault) finding_ = fmt::format("{} {}", file.filename().string(), *fault);
}

// A sample town is copied once from the game's own, and kept as it is.
void Keeper::CheckSampleCopy(const Files::Path& file) {
    const std::string name = file.filename().string();
    // A file with the stem Qmf3 is held against Town/Qmf3.zelb, byte for byte.
    const Files::Path original =
        Files::assetFolder() / fmt::format("Town/{}.zelb", file.stem().string());
    if (Files::Exists(file)) {
        finding_ = name + " is written again";
    } else if (Files::Read(file.string() + ".tmp") != Files::Read(original)) {
        finding_ = name + " is not the game's own sample town";
    }
}

// Empty during a preview, during a load, and for a town without a file. Restart compares the
// result with what stands after the next start, and CheckAtRest compares it with the disk.
std::optional<TownLedger::Blocks> Keeper::TownToKeep() {
    const bool own = !GameManager::Instance()->Preview && !game_.world().loadUnderWay();
    if (own && CurrentTown::Instance()->hasFile()) return StandingBlocks();
    return std::nullopt;
}

// The order matters. The click is dropped so that it cannot explain a load in a later frame, and
// the name is kept for a load that begins in the next one. FollowLoad comes before CountSights,
// which needs its new block count.
void Keeper::CheckFrame() {
    clickedRole_.clear();
    townName_ = CurrentTown::Instance()->settingsData.lastSave;
    FollowLoad();
    CountSights();
    CheckLog();
    CheckEconomy();
    CheckScreenLightens();
    const float3 eye = game_.world().focus->cam->node().position();
    // One infinite or undefined coordinate makes the sum so too, which saves three tests.
    Require(std::isfinite(eye.x + eye.y + eye.z), "the camera is nowhere");
}

void Keeper::CheckLog() {
    // The fallback is needed because the argument is evaluated even when there is no finding.
    Require(!finding_, "{}", finding_.value_or(""));
    for (const std::string& line : std::exchange(log_.errors, {})) {
        // Only lines of this beginning use up an announced failure. With one announced, the first
        // such line passes and leaves 0, and a second is an error.
        const bool due = line.starts_with("Could not write") && failedWritesDue_-- > 0;
        Require(due || line.starts_with(kHostFailure), "unexpected error line: {}", line);
    }
    Require(failedWritesDue_ == 0, "a write failed without a word");
    log_.infos.clear();
}

void Keeper::CountSights() {
    const Ui::UiMaster& screen = *Ui::UiMaster::Instance();
    std::set<std::string> inSight;
    for (const auto& [panel, name] : kPanels) {
        if (IsOpen(panel)) inSight.insert(name);
    }
    for (const Node& dialog : HintManager::Instance()->node().children()) {
        if (dialog.activeSelf()) inSight.insert("dialog " + dialog.name());
    }
    if (screen.sideMenu->openState.targetBool()) inSight.insert("side menu");
    if (Browsing()) inSight.insert("browser");
    if (screen.saveMenu->focusCardState.targetBool()) inSight.insert("browser focus");
    if (InputField::AnyFocused()) inSight.insert("text field");
    // Only what was not there in the last frame counts, so a panel that stays open for a hundred
    // frames counts once.
    for (const std::string& sight : inSight) {
        if (!inSight_.contains(sight)) Count(sight);
    }
    inSight_ = std::move(inSight);

    // From 12 blocks to 15 makes 3, and counts as one sight, not three. The remembered number
    // moves on during loads too, though nothing is counted then.
    const int gained = game_.blockCount() - std::exchange(blocksSeen_, game_.blockCount());
    if (gained != 0 && !loadFrom_) Count(gained > 0 ? "block added" : "block removed");
}

void Keeper::CheckEconomy() {
    const GameManager& economy = *GameManager::Instance();
    Require(economy.Cion() >= 0, "the coins are down to {}", economy.Cion());
    Require(economy.Shell() >= 0, "the shells are down to {}", economy.Shell());
    Require(economy.Turntable_Free >= 0, "the free spins are down to {}", economy.Turntable_Free);
    const auto open = std::ranges::count_if(kPanels, IsOpen, &std::pair<Panel, const char*>::first);
    Require(economy.PanelCount == open, "{} panels count as {}", open, economy.PanelCount);

    if (!game_.world().notLoading()) return;
    const std::string& label = BtnManager::Instance()->Building_Text->text();
    // With 12 blocks and 30 allowed, the label has to end in a line that reads 12/30.
    Require(label.ends_with(fmt::format("\n{}/{}", game_.blockCount(), economy.quantityAllowed())),
            "the label of {} blocks reads {}", game_.blockCount(), label);
}

// The veil may stay only behind something that leads on.
void Keeper::CheckScreenLightens() {
    const bool loading = !game_.world().notLoading();
    framesLoading_ = loading ? framesLoading_ + 1 : 0;
    Require(framesLoading_ < kLongestLoadFrames, "the load is stuck in stage {}",
            static_cast<int>(game_.world().state));

    const bool townChosen = CurrentTown::Instance()->exists();
    // Without a chosen town the screen counts as veiled, even if the dimming is gone.
    const bool veiled = Ui::UiMaster::Instance()->dim->alphaState.current() > 0 || !townChosen;
    const bool wayOn = loading || Browsing() || (!townChosen && IsOpen(Panel::Towns));
    // A way on sets the time back to zero instead of halting it, so only an unbroken stretch of
    // darkness is a fault.
    secondsVeiled_ = veiled && !wayOn ? secondsVeiled_ + Time::deltaTime() : 0;
    Require(secondsVeiled_ < kLongestFadeSeconds, "the screen stays dark");
}

// The caller has to wait until the pipeline is done, as Monkey::Audit does. All three audits run
// before the first result is looked at.
void Keeper::CheckAtRest() {
    Count("audit");
    for (const testing::AssertionResult& audit :
         {IsSound(game_.graph()), IsSolvedSoundly(game_.world()), ArePropsSound(game_.world())}) {
        Require(audit, "{}", audit.message());
    }

    const std::optional<TownLedger::Blocks> town = TownToKeep();
    // With unsaved changes the file may rightly differ. A value from TownToKeep also means that
    // the town has a file, on which reading its name below relies.
    if (!town || game_.world().anyChange) return;
    const std::string& name = *CurrentTown::Instance()->settingsData.lastSave;
    Require(town == TownLedger::BlocksIn(game_.dataFolder() / name),
            "the town counts as saved, but {} holds another", name);
}
