#include "ui/loading_ui.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/widgets/graphic.h"
#include "layout/screen/screen.h"
#include "support/test_canvas.h"
#include "world/boot_master.h"

namespace {

using namespace Vellmark;
using Ui::LoadingUi;
using Lit = std::array<bool, 3>;  // red, green, blue

// The boot scene's loading screen alone, never told that a town is built, in slow motion and with a
// beat in every frame.
class LoadingUiTest : public testing::Test, public TestCanvas {
protected:
    static constexpr float kTimeScale = 0.75f;

    LoadingUiTest() {
        Node& boot = root().AddChild("Boot");
        boot.SetActive(false);
        Node& bootScreen = root().AddChild("BootScreen");
        bootScreen.SetActive(false);  // as a scene is while it is built
        AddBootScreen(bootScreen, boot.Add<BootMaster>());
        bootScreen.SetActive(true);
        loading = BootMaster::Instance()->loadingUi;
        loading->SetEnabled(true);
        RunFrames();
        Time::SetTimeScale(kTimeScale);
        clock().frameSeconds =
            Time::kMaxDeltaTime;  // a beat and a half, and a colour nears its target
        RunFrames();
        loading->StartLoading();
    }

    int tiles() const { return loading->logoContainer->childCount() - 2; }
    Lit LitOf(int tile) const {
        const Color color = loading->logoContainer->child(tile + 1).Get<Graphic>().color();
        const auto lit = [](float channel) { return channel > (LoadingUi::l + LoadingUi::d) / 2; };
        return {lit(color.r), lit(color.g), lit(color.b)};
    }
    std::vector<Lit> Tiles() const {
        std::vector<Lit> all;
        for (int i = 0; i < tiles(); ++i) all.push_back(LitOf(i));
        return all;
    }
    // The note's step, from its pitch.
    float Pitcher() const { return (loading->audioSource->pitch / kTimeScale - 0.3f) / 0.1f; }

    LoadingUi* loading = nullptr;
};

int Count(const Lit& lit) {
    return static_cast<int>(std::ranges::count(lit, true));
}

// The first pass lights one channel of each tile and the second the one before or after it, the
// tune climbing a step a beat; later beats flip a channel within the tune's bounds. Every row of
// the later passes' table is met on the way.
TEST_F(LoadingUiTest, EachBeatStepsOneTileByItsPass) {
    const int n = tiles();
    ASSERT_GE(n, 2);
    std::vector<Lit> before = Tiles();
    int pitcher = 0;
    int turnedForward = 0, turnedBack = 0;
    enum Row { LitGoesDark, LitStaysLow, DarkLights, DarkStaysHigh };
    std::array<int, 4> rows{};

    for (int beat = 0; beat < 60 * n; ++beat) {
        SCOPED_TRACE(testing::Message() << "beat " << beat);
        RunFrames();
        ASSERT_EQ(loading->state(), LoadingUi::State::Loading);
        const int tile = beat % n, pass = beat / n;
        EXPECT_FLOAT_EQ(loading->audioSource->stereoPan, static_cast<float>(tile) / (n - 1));
        const float heard = Pitcher();
        ASSERT_NEAR(heard, std::round(heard), 1e-3f);
        const int step = static_cast<int>(std::round(heard)) - pitcher;

        const std::vector<Lit> after = Tiles();
        for (int other = 0; other < n; ++other) {
            if (other == tile) continue;
            EXPECT_EQ(after[other], before[other]) << "tile " << other;
        }
        const Lit was = before[tile], is = after[tile];
        if (pass == 0) {
            EXPECT_EQ(Count(was), 0);
            EXPECT_EQ(Count(is), 1);
            EXPECT_EQ(step, 1);
        } else if (pass == 1) {
            ASSERT_EQ(Count(was), 1);
            ASSERT_EQ(Count(is), 2);
            const int first = static_cast<int>(std::ranges::find(was, true) - was.begin());
            turnedForward += is[(first + 1) % 3];
            turnedBack += is[(first + 2) % 3];
            EXPECT_EQ(step, 1);
        } else {
            int lit = 0, darkened = 0;
            for (int c = 0; c < 3; ++c) {
                lit += !was[c] && is[c];
                darkened += was[c] && !is[c];
            }
            ASSERT_LE(lit + darkened, 1);
            if (darkened == 1) {
                EXPECT_GT(pitcher, 2);
                EXPECT_EQ(step, -3);
                ++rows[LitGoesDark];
            } else if (lit == 1) {
                EXPECT_LE(pitcher, 25);
                EXPECT_EQ(step, 3);
                ++rows[DarkLights];
            } else if (step == 3) {
                EXPECT_LE(pitcher, 2) << "a lit channel stays only at the bottom of the tune";
                EXPECT_GT(Count(was), 0);
                ++rows[LitStaysLow];
            } else {
                EXPECT_EQ(step, -3);
                EXPECT_GT(pitcher, 25) << "a dark channel stays only at the top of the tune";
                EXPECT_LT(Count(was), 3);
                ++rows[DarkStaysHigh];
            }
        }
        pitcher += step;
        before = after;
    }
    EXPECT_GT(turnedForward, 0);
    EXPECT_GT(turnedBack, 0);
    for (int row = 0; row < 4; ++row) EXPECT_GT(rows[row], 0) << "row " << row;
}

}  // namespace
