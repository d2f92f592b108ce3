/*
 * Stores the player's progress in the preferences and applies the rules for coins, limits, the
 * daily sign-in, milestone boxes and colour unlocks. Awake builds the sign-in table from the
 * palette and the sprites, so those fields have to be filled before it runs; Start then launches
 * the routine that copies the sample towns. Dialogs and boxes are opened through HintManager,
 * which calls back into Pay and the reward records here. The tween helpers at the end hold no
 * state of their own.
 */
#include "economy/game_manager.h"

#include <chrono>

#include "economy/hint_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/network.h"
#include "engine/scene/routine.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget.h"
#include "ui/palette.h"

namespace {

// A stored limit, which is never 0.
struct Limit {
    std::string_view key;
    int atFirst;

    // A stored 0 counts as not set yet and is replaced by the starting value, so reading can also
    // write.
    int Read() const {
        if (Preferences::GetInt(key) == 0) Preferences::SetInt(key, atFirst);
        return Preferences::GetInt(key);
    }
    // Going through Read makes the first raise build on the starting value: 20 more blocks on an
    // unset limit store 50, not 20.
    void Raise(int added) const { Preferences::SetInt(key, Read() + added); }
};

constexpr Limit kBlockLimit{"ArchitectureLimit", 30};
constexpr Limit kHeightLimit{"HeightLimit", 10};
constexpr Limit kSlotLimit{"CardSlot", 4};

// With three free colours, palette colours 3 to 12 are for sale, which are shop colours 0 to 9.
constexpr int kLastHiddenPicker = 12;
constexpr int kShellMilestone = 20;
constexpr int kCoinMilestoneStep = 50;

void AddTo(std::string_view key, int added) {
    Preferences::SetInt(key, Preferences::GetInt(key) + added);
}

std::string Numbered(std::string_view key, int number) {
    return fmt::format("{}{}", key, number);
}

std::string Today() {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(Time::Now()));
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()));
}

}  // namespace

int GameManager::Cion() const {
    return Preferences::GetInt("Cion");
}

void GameManager::Set_Cion(int added) {
    AddTo("Cion", added);
}

int GameManager::Shell() const {
    return Preferences::GetInt("Shell");
}

void GameManager::Set_Shell(int added) {
    AddTo("Shell", added);
}

int GameManager::ArchitectureLimit() const {
    return kBlockLimit.Read();
}

void GameManager::Set_ArchitectureLimit(int added) {
    kBlockLimit.Raise(added);
}

int GameManager::HeightLimit() const {
    return kHeightLimit.Read();
}

void GameManager::Set_HeightLimit(int added) {
    kHeightLimit.Raise(added);
}

int GameManager::CardSlot() const {
    return kSlotLimit.Read();
}

void GameManager::Set_CardSlot(int added) {
    kSlotLimit.Raise(added);
}

// Any stored text other than "English", including none at all, means Chinese.
language GameManager::Language() {
    return Preferences::GetString("Language") == "English" ? language::English : language::Chinese;
}

void GameManager::Set_Language(int id) {
    Preferences::SetString("Language", id != 0 ? "English" : "Chinese");
}

int GameManager::Sound() const {
    return Preferences::GetInt("Sound");
}

void GameManager::Set_Sound(int muted) {
    Preferences::SetInt("Sound", muted == 1);
}

int GameManager::Move() const {
    return Preferences::GetInt("Move");
}

void GameManager::Set_Move(int pans) {
    Preferences::SetInt("Move", pans);
}

int GameManager::Get_ColorPrefs(int shopColor) const {
    return Preferences::GetInt(Numbered("Color", shopColor));
}

void GameManager::Set_ColorPrefs(int shopColor) {
    Preferences::SetInt(Numbered("Color", shopColor), 1);
}

int GameManager::Get_Ads(int counter) const {
    return Preferences::GetInt(Numbered("AdsCount", counter));
}

void GameManager::Set_Ads(int counter) {
    AddTo(Numbered("AdsCount", counter), 1);
}

int GameManager::Reward() const {
    return Preferences::GetInt("Reward");
}

void GameManager::Set_Reward() {
    AddTo("Reward", 1);
}

int GameManager::RewardCollection() const {
    return Preferences::GetInt("RewardCollection");
}

// A stored 1 becomes 0 and anything else becomes 1, so a second call for the same claim would make
// the reward claimable again.
void GameManager::Set_RewardCollection() {
    Preferences::SetInt("RewardCollection", RewardCollection() != 1);
}

std::string GameManager::Collection() const {
    return Preferences::GetString("Collection");
}

// The very first check finds no date, so it stores today and grants the spins while the sign-in
// day stays where it is.
void GameManager::Set_Collection() {
    const std::string last = Collection(), today = Today();
    if (!last.empty()) {
        // An unclaimed day keeps the old date and grants no spins. A day opened on the 1st and
        // claimed on the 4th therefore lets another check on the 4th open the next one, and a long
        // absence moves the player on by one day at most.
        if (last == today || RewardCollection() != 1) return;
        Set_Reward();
        // The flag is 1 at this point, so the flip clears it and the newly opened day can be
        // claimed.
        Set_RewardCollection();
    }
    Preferences::SetString("Collection", today);
    Turntable_Free = kDailyFreeSpins;
}

int GameManager::quantityAllowed() const {
    return ArchitectureLimit() + (TemmporaryBool ? TemporaryQuantity : 0);
}

int GameManager::heightAllowed() const {
    return HeightLimit() + (TemmporaryBool ? TemporaryHeight : 0);
}

void GameManager::TemporaryCaler() {
    TemporaryQuantity = TemporaryHeight = Current_Building_Quantity = 0;
    TemmporaryBool = false;
}

void GameManager::Set_Grade(int blockCount) {
    // 0 is a multiple of 50, so it has to be turned away before the remainder test below.
    if (blockCount <= 0 || Preview) return;
    if (blockCount != kShellMilestone && blockCount % kCoinMilestoneStep != 0) return;
    // Each milestone has a flag of its own, such as GradeReward100, so removing blocks and
    // reaching the count again opens no second box.
    const std::string paid = Numbered("GradeReward", blockCount);
    if (Preferences::GetInt(paid) != 0) return;

    HintManager& hints = *HintManager::Instance();
    if (blockCount == kShellMilestone) {
        hints.Set_Obj(BkType::Shell, 1, 0, false);
    } else if (blockCount == kCoinMilestoneStep) {
        hints.Set_Obj(BkType::Cion, 150, 1, false);
    } else {
        hints.Set_Obj(BkType::Cion, 300, 1, true);
    }
    Preferences::SetInt(paid, 1);
}

// UnlockColor finds a swatch by its position in the list, so swatches have to be registered in
// palette order from colour 0. The colour passed here only decides whether this one starts hidden.
void GameManager::Set_Pickers(Node& picker, int paletteColor) {
    Pickers.push_back(&picker);
    const bool forSale = paletteColor >= kFreeColors && paletteColor <= kLastHiddenPicker;
    if (forSale && !Get_ColorPrefs(paletteColor - kFreeColors)) picker.SetActive(false);
}

void GameManager::UnlockColor(int shopColor) {
    Set_ColorPrefs(shopColor);
    const int paletteColor = shopColor + kFreeColors;
    // Shop colour 3 is looked up at index 6. A swatch that is not registered yet needs nothing
    // more, because Set_Pickers will read the stored unlock.
    if (paletteColor < std::ssize(Pickers)) SetActives(Pickers[paletteColor], true);
}

// Without a palette the result is transparent, which lets Awake build the sign-in table in a world
// that leaves the field empty.
Color GameManager::ShopColor(int shopColor) const {
    return palette ? ToColor(palette->voxelColors.at(shopColor + kFreeColors)) : kTransparent;
}

// The type indexes the icons without a check, so its value must lie between 0 and 3.
ReceiveCtrl GameManager::RewardOf(SignType type, int count) const {
    return {type, count, Receive_Spr, Prop_Spr[static_cast<int>(type)]};
}

ReceiveCtrl GameManager::ColorReward(int shopColor) const {
    ReceiveCtrl reward = RewardOf(SignType::Color, kColorWorth);
    reward.color = ShopColor(shopColor);
    return reward;
}

// A colour reward passes through without effect; HintCtrl::Set_Color handles that kind.
void GameManager::Pay(const ReceiveCtrl& reward) {
    if (reward.signType == SignType::Cion) Set_Cion(reward.Count);
    if (reward.signType == SignType::Upper) Set_HeightLimit(reward.Count);
    if (reward.signType == SignType::Block) Set_ArchitectureLimit(reward.Count);
}

void GameManager::SetActives(Node* node, bool active) {
    // A node under a hidden parent still gets its own flag set when it is to be shown, and so
    // appears together with the parent. When it is to be hidden it already counts as inactive, and
    // its own flag stays as it was.
    if (node && node->activeInHierarchy() != active) node->SetActive(active);
}

bool GameManager::Get_NetAvailable() {
    if (Network::reachable()) return true;
    HintManager::Instance()->Notify(Message::NoNetwork);
    return false;
}

void GameManager::Group(CanvasGroup& group, float alpha, float seconds,
                        std::function<void()> onComplete) {
    // The starting alpha is read now, so a fade that replaces a running one carries on without a
    // jump: interrupted at 0.4, it starts from 0.4.
    const auto show = [&group, from = group.alpha(), alpha](float progress) {
        group.SetAlpha(glm::mix(from, alpha, progress));
    };
    Tweens::Play(&group, {seconds, show, std::move(onComplete)});
}

void GameManager::Scales(Node& node, float3 scale, float seconds, std::function<void()> onComplete,
                         bool backAndForth) {
    const auto show = [&node, from = node.localScale(), scale](float progress) {
        node.SetLocalScale(glm::mix(from, scale, progress));
    };
    Tweens::Play(&node, {seconds, show, std::move(onComplete), backAndForth});
}

void GameManager::Awake() {
    BuildSignInTable();
    // This has to be settled before Start, whose copy routine looks for the towns in this folder.
    if (Paths.empty()) Paths = Files::dataFolder();
}

void GameManager::Start() {
    IsBuild = 0;
    StartRoutine(CopyFile_Android());
}

void GameManager::BuildSignInTable() {
    const auto coins = [this](int count) { return RewardOf(SignType::Cion, count); };
    const auto levels = [this](int count) { return RewardOf(SignType::Upper, count); };
    const auto blocks = [this](int count) { return RewardOf(SignType::Block, count); };
    // The outer index is the value of Reward(), so the colour of the sixth day belongs to a stored
    // 5.
    receiveCtrls = {
        {coins(250)},  //
        {coins(400)},  //
        {levels(5), blocks(20)},
        {coins(1000)},
        {levels(5), blocks(40)},
        {ColorReward(kSignInColor), blocks(30)},
        {coins(1800)},
    };
    // RewardOf gave every record the background for a single reward, so the days with two get
    // theirs replaced here.
    for (std::vector<ReceiveCtrl>& day : receiveCtrls) {
        if (day.size() == 1) continue;
        for (ReceiveCtrl& reward : day) reward.Spr = TewReceive_Spr;
    }
}

// A town that cannot be fetched leaves no file, so the next start tries it again.
Routine GameManager::CopyFile_Android() {
    for (int i = 0; i < kSampleTownCount; ++i) {
        const std::string copyName = fmt::format("Qmf{}{}", i, kSampleExtension);
        if (Files::Exists(Paths / copyName)) continue;

        const Files::Path source = Files::assetFolder() / fmt::format("Town/Qmf{}.zelb", i);
        if (const std::optional<std::string> bytes = Files::Read(source)) {
            std::ignore = Files::Write(Files::dataFolder() / copyName, *bytes);
            // Only a copied town costs a frame: a first start spreads up to 30 files over as many
            // frames, while a start that finds them all finishes without waiting.
            co_await NextFrame();
        } else {
            Log::Info("The sample town {} is missing from the game's assets.", i);
        }
    }
    // Set even if some towns were missing, so it tells that the routine has ended, not that all
    // the files exist.
    FileQmf = true;
}
