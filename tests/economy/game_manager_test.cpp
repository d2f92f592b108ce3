#include "economy/game_manager.h"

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
    GameManager& game = root().AddChild().Add<GameManager>();
};

TEST_F(GameManagerTest, LimitsRiseFromTheirDefaultsAndWithASampleTown) {
    game.Set_ArchitectureLimit(10);
    game.Current_Building_Quantity = 39;
    EXPECT_FALSE(game.IsQuantity());
    game.Current_Building_Quantity = 40;
    EXPECT_TRUE(game.IsQuantity());
    EXPECT_FALSE(game.IsHeight(9));
    EXPECT_TRUE(game.IsHeight(10));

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
    game.Turntable_Free = 0;

    clock().now += std::chrono::days(1);
    game.Set_Collection();
    EXPECT_EQ(game.Reward(), 0);
    EXPECT_EQ(game.Turntable_Free, 0);

    game.Set_RewardCollection();
    game.Set_Collection();
    EXPECT_EQ(game.Reward(), 1);
    EXPECT_EQ(game.RewardCollection(), 0);
    EXPECT_EQ(game.Turntable_Free, 3);

    game.Set_RewardCollection();
    game.Set_Collection();
    EXPECT_EQ(game.Reward(), 1);
}

TEST(SampleTownCopy, LeavesNoFileForATownItCannotFetchAndTriesItAgain) {
    TestEngine engine;
    const ScratchFolder package;
    const auto copyOf = [&](const char* name) { return Files::Read(engine.dataFolder() / name); };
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
    EXPECT_EQ(copyOf("Qmf3.Qmf"), std::nullopt);

    engine.Restart();
    ASSERT_TRUE(Files::Write(package.path() / "Town/Qmf3.zelb", "late"));
    ASSERT_TRUE(Files::Write(package.path() / "Town/Qmf29.zelb", "changed"));
    start();
    EXPECT_EQ(copyOf("Qmf3.Qmf"), "late");
    EXPECT_EQ(copyOf("Qmf29.Qmf"), "last");
}

TEST(PrizeWheel, EachSectorBeginsAtItsBound) {
    const std::pair<float, int> cases[] = {
        {0, 200},      {32.7f, 200},  {32.8f, 1000}, {91.2f, 0}, {148.9f, 0}, {149, 500},
        {206.6f, 400}, {268.2f, 300}, {330.9f, 300}, {331, 200}, {360, 200}};
    for (const auto& [angle, coins] : cases) {
        EXPECT_EQ(TurntableManager::SectorAt(angle).coins, coins) << angle;
    }
}

TEST(GalleryPrices, ASampleTownCostsTheShellsOfItsExactSize) {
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

}  // namespace
