/*
 * Checks the game's stored state and rules: building limits, the daily reward, the copying of
 * sample towns, wheel sectors and gallery prices. The fixture puts one GameManager into a test
 * engine. Stored values go through Preferences, so a test can write a key directly and read it
 * back through the game, or the reverse. The daily reward also depends on the engine's clock,
 * which the test moves by hand. The town copy builds its own engine, because it restarts it over
 * the same data folder.
 */
#include "economy/game_manager.h"

#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economy/shell_managwe.h"
#include "economy/turntable_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/captured_log.h"
#include "support/test_engine.h"

namespace {

class GameManagerTest : public testing::Test, public TestEngine {
protected:
    // The TestEngine base is built before this member, so root() can be used here.
    GameManager& game = root().AddChild().Add<GameManager>();
};

TEST_F(GameManagerTest, LimitsRiseFromTheirDefaultsAndWithASampleTown) {
    // The setter adds to the default of 30, so the limit is 40 and counts as reached at 40 itself.
    game.Set_ArchitectureLimit(10);
    game.Current_Building_Quantity = 39;
    EXPECT_FALSE(game.IsQuantity());
    game.Current_Building_Quantity = 40;
    EXPECT_TRUE(game.IsQuantity());
    EXPECT_FALSE(game.IsHeight(9));
    EXPECT_TRUE(game.IsHeight(10));

    // The extra room has no effect until the flag below is set; then 40 + 120 gives 160 and 10 +
    // 14 gives 24.
    game.TemporaryQuantity = 120;
    game.TemporaryHeight = 14;
    EXPECT_EQ(game.quantityAllowed(), 40);
    game.TemmporaryBool = true;
    EXPECT_EQ(game.quantityAllowed(), 160);
    EXPECT_EQ(game.heightAllowed(), 24);
}

TEST_F(GameManagerTest, OnlyANewDateAfterAClaimOpensTheNextDay) {
    game.Set_Collection();
    EXPECT_EQ(Preferences::GetString("Collection"), "2024-05-06");
    EXPECT_EQ(game.Turntable_Free, 3);
    // Emptied so that a later refill to 3 can be told from turns left over.
    game.Turntable_Free = 0;

    // A new date alone changes nothing. It must not be used up either, since the claim below opens
    // the next day on this same date.
    clock().now += std::chrono::days(1);
    game.Set_Collection();
    EXPECT_EQ(game.Reward(), 0);
    EXPECT_EQ(game.Turntable_Free, 0);

    game.Set_RewardCollection();
    game.Set_Collection();
    EXPECT_EQ(game.Reward(), 1);
    EXPECT_EQ(game.RewardCollection(), 0);
    EXPECT_EQ(game.Turntable_Free, 3);

    // A second claim on the same date leaves the day at 1.
    game.Set_RewardCollection();
    game.Set_Collection();
    EXPECT_EQ(game.Reward(), 1);
}

TEST(SampleTownCopy, LeavesNoFileForATownItCannotFetchAndTriesItAgain) {
    TestEngine engine;
    const ScratchFolder package;
    const auto copyOf = [&](const char* name) { return Files::Read(engine.dataFolder() / name); };
    // Runs one start of the game until FileQmf is set. A failed ASSERT_TRUE in here leaves only
    // the lambda, not the test.
    const auto start = [&] {
        const Files files(engine.dataFolder(), package.path());
        const CapturedLog log;
        const GameManager& game = engine.root().AddChild().Add<GameManager>();
        ASSERT_TRUE(engine.RunUntil([&] { return game.FileQmf; }));
    };
    ASSERT_TRUE(Files::CreateFolder(package.path() / "Town"));
    ASSERT_TRUE(Files::Write(package.path() / "Town/Qmf29.zelb", "last"));
    start();
    EXPECT_EQ(copyOf("Qmf29.Qmf"), "last");
    // A copy that exists is kept at later starts, so a failed fetch must leave no file, not an
    // empty one.
    EXPECT_EQ(copyOf("Qmf3.Qmf"), std::nullopt);

    engine.Restart();
    ASSERT_TRUE(Files::Write(package.path() / "Town/Qmf3.zelb", "late"));
    // Changed in the package only, to show that an existing copy is not replaced.
    ASSERT_TRUE(Files::Write(package.path() / "Town/Qmf29.zelb", "changed"));
    start();
    EXPECT_EQ(copyOf("Qmf3.Qmf"), "late");
    EXPECT_EQ(copyOf("Qmf29.Qmf"), "last");
}

TEST(PrizeWheel, EachSectorBeginsAtItsBound) {
    // Angles sit on either side of a bound: 32.7 still pays 200 and 32.8 already pays 1000. The
    // 200 sector runs across zero, so 331 and 360 pay the same as 0.
    const std::pair<float, int> cases[] = {
        {0, 200},      {32.7f, 200},  {32.8f, 1000}, {91.2f, 0}, {148.9f, 0}, {149, 500},
        {206.6f, 400}, {268.2f, 300}, {330.9f, 300}, {331, 200}, {360, 200}};
    for (const auto& [angle, coins] : cases) {
        EXPECT_EQ(TurntableManager::SectorAt(angle).coins, coins) << angle;
    }
}

TEST(GalleryPrices, ASampleTownCostsTheShellsOfItsExactSize) {
    // The size has to match exactly: 99 lies between 98 and 134 yet costs 999. Prices do not rise
    // steadily with size either, as 2287 costs 12 and 2417 costs 10.
    const std::pair<int, int> kPrices[] = {
        {98, 1},    {134, 2},   {154, 2},   {178, 3},   {201, 3},    {700, 5},   {717, 5},
        {722, 5},   {740, 5},   {911, 6},   {1058, 6},  {1092, 6},   {1226, 7},  {1257, 7},
        {1261, 7},  {1362, 8},  {1442, 9},  {2067, 10}, {2213, 10},  {2287, 12}, {2417, 10},
        {2883, 12}, {3115, 18}, {3202, 18}, {4559, 25}, {5176, 28},  {6007, 30}, {6707, 35},
        {6994, 40}, {7025, 52}, {99, 999},  {0, 999},   {7026, 999}, {2300, 999}};
    for (const auto& [blocks, shells] : kPrices) {
        EXPECT_EQ(ShellManagwe::Set_Shells(blocks), shells) << blocks;
    }
}

// Every stored value: its key, what it reads while missing, and what its setter makes of it.
TEST_F(GameManagerTest, EachStoredValueHasItsKeyItsDefaultAndItsSetter) {
    // One row checks one setter call: a read while the key is missing, then a step from before to
    // after. A key may have several rows, for setters whose result depends on the argument or the
    // old value.
    struct Stored {
        std::string key;
        int missing;  // a default other than 0 is stored by the first read
        std::function<int()> read;
        std::function<void()> set;
        int before, after;
    };
    // Set_Cion(-3) adds its argument, so 7 becomes 4, while Set_Sound stores 1 for 1 and turns 7
    // into 0. Set_RewardCollection takes no argument and flips the flag.
    std::vector<Stored> table = {
        {"Cion", 0, [&] { return game.Cion(); }, [&] { game.Set_Cion(-3); }, 7, 4},
        {"Shell", 0, [&] { return game.Shell(); }, [&] { game.Set_Shell(5); }, 7, 12},
        {"ArchitectureLimit", 30, [&] { return game.ArchitectureLimit(); },
         [&] { game.Set_ArchitectureLimit(10); }, 7, 17},
        {"HeightLimit", 10, [&] { return game.HeightLimit(); }, [&] { game.Set_HeightLimit(5); }, 7,
         12},
        {"CardSlot", 4, [&] { return game.CardSlot(); }, [&] { game.Set_CardSlot(1); }, 7, 8},
        {"Sound", 0, [&] { return game.Sound(); }, [&] { game.Set_Sound(1); }, 0, 1},
        {"Sound", 0, [&] { return game.Sound(); }, [&] { game.Set_Sound(7); }, 1, 0},
        {"Move", 0, [&] { return game.Move(); }, [&] { game.Set_Move(1); }, 0, 1},
        {"Move", 0, [&] { return game.Move(); }, [&] { game.Set_Move(0); }, 1, 0},
        {"Reward", 0, [&] { return game.Reward(); }, [&] { game.Set_Reward(); }, 7, 8},
        {"RewardCollection", 0, [&] { return game.RewardCollection(); },
         [&] { game.Set_RewardCollection(); }, 0, 1},
        {"RewardCollection", 0, [&] { return game.RewardCollection(); },
         [&] { game.Set_RewardCollection(); }, 1, 0},
    };
    // The index is captured by value, because the lambdas run after this loop's variable is gone.
    for (int color = 0; color < 12; ++color) {
        table.push_back({fmt::format("Color{}", color), 0,
                         [&, color] { return game.Get_ColorPrefs(color); },
                         [&, color] { game.Set_ColorPrefs(color); }, 0, 1});
    }
    for (int counter = 0; counter < 3; ++counter) {
        table.push_back({fmt::format("AdsCount{}", counter), 0,
                         [&, counter] { return game.Get_Ads(counter); },
                         [&, counter] { game.Set_Ads(counter); }, 7, 8});
    }
    for (const Stored& row : table) {
        // Earlier rows and reads may have left a value under the same key.
        Preferences::DeleteKey(row.key);
        EXPECT_EQ(row.read(), row.missing) << row.key;
        EXPECT_EQ(Preferences::GetInt(row.key), row.missing) << row.key;
        // Written past the game, so the read below shows that the getter follows the store.
        Preferences::SetInt(row.key, row.before);
        EXPECT_EQ(row.read(), row.before) << row.key;
        row.set();
        EXPECT_EQ(Preferences::GetInt(row.key), row.after) << row.key << " from " << row.before;
    }

    EXPECT_EQ(GameManager::Language(), language::Chinese) << "while missing";
    const std::pair<int, std::string> kLanguages[] = {
        {1, "English"}, {0, "Chinese"}, {2, "English"}};
    for (const auto& [id, stored] : kLanguages) {
        game.Set_Language(id);
        EXPECT_EQ(Preferences::GetString("Language"), stored) << id;
        EXPECT_EQ(GameManager::Language(), id ? language::English : language::Chinese) << id;
    }
    // The match is exact: a lower-case name falls back to Chinese.
    Preferences::SetString("Language", "english");
    EXPECT_EQ(GameManager::Language(), language::Chinese);
}

}  // namespace
