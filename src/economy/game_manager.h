#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "economy/language_manager.h"
#include "economy/rewards.h"
#include "engine/base/sole_instance.h"
#include "engine/scene/signal.h"

class CanvasGroup;
class FileManager;

namespace Vellmark {
struct Palette;
}

// The player's stored balances, limits and switches, and the flags of the present run.
//
// Stored values are read from the preferences at every call. The setters of balances and limits add
// their argument, so a negative one spends. A world without a screen adds this component disabled
// and leaves its fields empty: it then copies no sample towns.
class GameManager final : public UniqueComponent, public SoleInstance<GameManager> {
public:
    static constexpr int kSampleTownCount = 30;
    static constexpr std::string_view kSampleExtension = ".Qmf";
    static constexpr int kDailyFreeSpins = 3;
    // Shop colour k is palette colour k + kFreeColors.
    static constexpr int kFreeColors = 3;
    // The shop colour of the sixth sign-in day, and the coins paid for it when it is owned already.
    static constexpr int kSignInColor = 3;
    static constexpr int kColorWorth = 1000;

    const Vellmark::Palette* palette = nullptr;
    FileManager* file = nullptr;
    // Backgrounds of claimed sign-in days with one and with two rewards.
    SpritePtr Receive_Spr, TewReceive_Spr;
    // Reward icons, by SignType.
    std::array<SpritePtr, 4> Prop_Spr;
    // Where the sample towns are looked for; the data folder when left empty.
    std::filesystem::path Paths;

    // The seven sign-in days.
    std::vector<std::vector<ReceiveCtrl>> receiveCtrls;
    // The palette's swatches, by colour.
    std::vector<Node*> Pickers;
    // 1 while a tap removes.
    int IsBuild = 0;
    int Current_Building_Quantity = 0;
    // A sample town is shown only to be looked at.
    bool Preview = false;
    // A sample town is shown: the limits are raised by its size, and its own blocks are protected.
    bool TemmporaryBool = false;
    int TemporaryQuantity = 0;
    int TemporaryHeight = 0;
    // A new town has been started and is still behind the dimmer.
    bool New_Bool = false;
    // The small picture of the latest save.
    SpritePtr Hint;
    int PanelCount = 0;
    int Turntable_Free = 0;
    // The sample-town copy has finished.
    bool FileQmf = false;
    // Raised after a language switch.
    Signal<> initialLanguage;

    // Stored values -------------------------------------------------------------------------------

    int Cion() const;
    void Set_Cion(int added);
    int Shell() const;
    void Set_Shell(int added);
    int ArchitectureLimit() const;
    void Set_ArchitectureLimit(int added);
    int HeightLimit() const;
    void Set_HeightLimit(int added);
    int CardSlot() const;
    void Set_CardSlot(int added);

    static language Language();
    // 0 is Chinese, anything else English.
    void Set_Language(int id);
    // 1 is muted.
    int Sound() const;
    void Set_Sound(int muted);
    // 1 when a one-finger drag pans, 0 when it rotates.
    int Move() const;
    void Set_Move(int pans);

    int Get_ColorPrefs(int shopColor) const;
    void Set_ColorPrefs(int shopColor);
    // Videos watched towards the colours that are paid for that way.
    int Get_Ads(int counter) const;
    void Set_Ads(int counter);

    // Sign-in days behind the player, which is also today's index in `receiveCtrls`.
    int Reward() const;
    void Set_Reward();
    // 1 once today's reward is claimed.
    int RewardCollection() const;
    // Flips it.
    void Set_RewardCollection();
    // The date of the last daily check that counted.
    std::string Collection() const;
    // The daily check: a new date after a claimed day opens the next one and grants the free spins.
    void Set_Collection();

    // Building ------------------------------------------------------------------------------------

    // The limits with a sample town's allowances.
    int quantityAllowed() const;
    int heightAllowed() const;
    // Whether one more block, or one at that height, would exceed the limit.
    bool IsQuantity() const { return Current_Building_Quantity >= quantityAllowed(); }
    bool IsHeight(int height) const { return height >= heightAllowed(); }
    // Ends the sample-town mode and zeroes the block count.
    void TemporaryCaler();
    void Set_IsBuild(int removes) { IsBuild = removes; }
    // Opens the milestone box of that block count, once ever.
    void Set_Grade(int blockCount);

    // Colours and rewards -------------------------------------------------------------------------

    // Registers the next swatch and hides it while its colour is still to be bought.
    void Set_Pickers(Node& picker, int paletteColor);
    // Stores the unlock and shows the swatch.
    void UnlockColor(int shopColor);
    Color ShopColor(int shopColor) const;
    // Records for a dialog to show.
    ReceiveCtrl RewardOf(SignType type, int count) const;
    ReceiveCtrl ColorReward(int shopColor) const;
    // Adds a reward of coins, height or blocks.
    void Pay(const ReceiveCtrl& reward);

    // Services ------------------------------------------------------------------------------------

    // Sets the node's own flag when its state in the hierarchy differs. Takes null.
    static void SetActives(Node* node, bool active);
    // Tells the player when there is no network.
    static bool Get_NetAvailable();
    // Linear tweens; each replaces the one still running on the same group or node.
    static void Group(CanvasGroup& group, float alpha, float seconds,
                      std::function<void()> onComplete = {});
    static void Scales(Node& node, float3 scale, float seconds,
                       std::function<void()> onComplete = {}, bool backAndForth = false);

    void Awake() override;
    void Start() override;

private:
    void BuildSignInTable();
    Routine CopyFile_Android();
};
