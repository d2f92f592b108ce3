// ZELLBURY_MONKEY_SEED and ZELLBURY_MONKEY_EVENTS choose another run, or a longer one.
#include "play/monkey/monkey.h"

#include <gmock/gmock.h>

#include "content/default_town.h"

namespace {

using namespace Vellmark;

constexpr int64_t kUsualEvents = 5000;
// It plays on until it has been everywhere, which must not take longer than this.
constexpr int64_t kEventsToGetEverywhere = 100'000;

// clang-format off
constexpr const char* kEverywhere[] = {
    "panel Settings", "panel Shop", "panel SignIn", "panel Towns", "panel Wheel",
    "dialog Hint", "dialog HintScene", "dialog ColorHint", "dialog HintSign", "dialog TurntableHint",
    "dialog ShopHint", "dialog BkFrame", "dialog ShellHint",
    "side menu", "browser", "browser focus", "typing",
    "load start", "load panel", "load browser", "load code", "load new", "load deletion",
    "load sample", "load preview", "load return from preview",
    "block added", "block removed", "drag", "pinch", "audit",
    "town file made", "town file replaced", "failed save",
    "video rewarded", "video rewarded late", "video failed",
    "new day", "resize", "restart",
};
// clang-format on

int64_t Setting(const char* variable, int64_t usual) {
    const char* value = std::getenv(variable);
    return value ? std::stoll(value) : usual;
}

// Goes by the table, so a sight that the monkey reports but the table lacks has no effect. An
// empty result ends the second loop of the test early.
std::vector<std::string> Unseen(const Monkey& monkey) {
    std::vector<std::string> unseen(std::begin(kEverywhere), std::end(kEverywhere));
    std::erase_if(unseen, [&](const std::string& sight) { return monkey.HasSeen(sight); });
    return unseen;
}

// The first loop plays the requested number of events whatever has been seen. The second goes on
// only while a sight is missing, up to 100,000 events, and does not run at all when more than that
// were requested.
TEST(MonkeyTest, GetsEverywhereAndBreaksNothing) {
    const int64_t seed = Setting("ZELLBURY_MONKEY_SEED", 1);
    const int64_t events = Setting("ZELLBURY_MONKEY_EVENTS", kUsualEvents);
    Monkey monkey(static_cast<uint32_t>(seed));
    try {
        while (monkey.events() < events) monkey.Act();
        while (monkey.events() < kEventsToGetEverywhere && !Unseen(monkey).empty()) monkey.Act();
        EXPECT_THAT(Unseen(monkey), testing::IsEmpty());
    } catch (const std::runtime_error& finding) {
        // Caught here so that the trail is printed with the finding, and the report below still
        // follows.
        ADD_FAILURE() << monkey.Trail() << "\nfound: " << finding.what();
    }
    fmt::print("Seed {}: {}", seed, monkey.Report());
}

// Writing returns a complaint or nothing, so EXPECT_TRUE means refused and EXPECT_FALSE means
// allowed. The ledger only judges: the files stay as they were written at the start.
TEST(MonkeyTest, TheLedgerLetsATownReplaceOnlyTheFileItCameFrom) {
    const ScratchFolder folder;
    const Files::Path home = folder.path() / "Town0.zelb", other = folder.path() / "Town1.zelb";
    ASSERT_TRUE(WriteTownFile(home, DefaultTown()));
    ASSERT_TRUE(WriteTownFile(other, {}));
    const TownLedger::Blocks loaded = TownLedger::BlocksOf(DefaultTown());
    // One block less than any file holds, so the ledger can allow it by descent alone and not by
    // content.
    const TownLedger::Blocks edited(loaded.begin() + 1, loaded.end());

    TownLedger ledger(folder.path());
    ledger.Opened(loaded, TownLedger::Origin::File);
    // This file held an empty town when the ledger looked, so it is not among the open town's own.
    EXPECT_TRUE(ledger.Writing(other, edited, edited));
    EXPECT_TRUE(ledger.Writing(home, {}, edited)) << "what is written is not what stands";
    EXPECT_FALSE(ledger.Writing(home, edited, edited));

    ledger.Closed();
    ledger.Opened(loaded, TownLedger::Origin::Elsewhere);
    // Closed emptied the set, and an origin elsewhere does not fill it, though the file still
    // holds exactly the loaded blocks.
    EXPECT_TRUE(ledger.Writing(home, edited, edited)) << "a copy is a town of its own";
    // No file holds the edited blocks, so this is not a duplicate either.
    EXPECT_TRUE(ledger.Writing(folder.path() / "Town2.zelb", edited, std::nullopt)) << "a preview";
    EXPECT_FALSE(ledger.Writing(folder.path() / "Town2.zelb", edited, edited));
}

}  // namespace
