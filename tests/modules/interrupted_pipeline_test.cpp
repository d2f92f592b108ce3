// Random edits, undos and loads, each of which falls into the work that the ones before it began.
#include <random>

#include "content/modules/library.h"
#include "graph/graph.h"
#include "modules/abstract_library.h"
#include "modules/wave_function_collapse.h"
#include "support/graph_invariants.h"
#include "support/placed_props.h"
#include "support/solved_town.h"
#include "support/test_world.h"
#include "world/maker.h"

namespace Vellmark {
namespace {

using State = WorldMaster::State;

// Relies on Done being the last state.
constexpr int kStageCount = static_cast<int>(State::Done) + 1;

// A world that picks its own edits from a seeded generator, so that a seed repeats the whole run.
// Changes are followed by a partial run of the pipeline, and just the end of a burst lets it
// settle.
class Meddler : public TestWorld {
public:
    Meddler(const LibraryBuilder& buildLibrary, unsigned seed)
        : TestWorld(buildLibrary), random_(seed) {
        for (int x = -4; x <= 4; ++x) {
            for (int z = -4; z <= 4; ++z) {
                // Neighbouring points can land on the same vertex. Duplicates are dropped, as a
                // town must not list a corner twice.
                const int2 plot = VertexNear(float2(x, z) * 0.5f);
                if (std::ranges::count(plots_, plot) == 0) plots_.push_back(plot);
            }
        }
    }

    // A load passes through every stage.
    void InterruptALoadAt(State stage) {
        world().Load(RandomTown());
        RunTo(stage);
        // RunTo stops at the first state that isn't below the stage, so this fails if the pipeline
        // skipped it.
        ASSERT_EQ(world().state, stage);
        // An edit can turn out impossible and change nothing, so it tries until one takes effect.
        while (!Change()) {
        }
    }

    void RunBurst() {
        for (int changes = 1 + Below(8); changes > 0; --changes) {
            Change();
            RunPartWay();
        }
        Settle();
        // Taken after settling, so that a later load can bring back a finished town. Until then
        // the former town is empty.
        if (Below(4) == 0) formerTown_ = Town();
    }

private:
    // The standard's distributions differ from one library to the next.
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }

    // From nearly empty to solid.
    SaveData RandomTown() {
        SaveData town;
        const int density = Below(14);
        for (const int2& plot : plots_) {
            SaveData::C corner{plot.x, plot.y};
            for (uint8_t height = 0; height < 5; ++height) {
                // At density 0 a block needs height 0 and a roll of 0. At 13 heights 0 to 2 are
                // always filled, and height 4 in two of eight cases. A skipped height doesn't end
                // the column, so blocks can float.
                if (Below(8) + 3 * height > density) continue;
                town.voxels.push_back({static_cast<uint8_t>(Below(3)), height});
                ++corner.count;
            }
            // Voxels are stored in the order of the corners, and the count tells how many belong
            // to this one, so empty corners are listed with 0.
            town.corners.push_back(corner);
        }
        return town;
    }

    bool Change() {
        const int2 plot = plots_[Below(plots_.size())];
        // The smaller of two rolls favours low heights: 0 comes up in 11 of 36 cases, 5 in one.
        const int height = std::min(Below(6), Below(6));
        const auto color = static_cast<VoxelType>(Below(3));
        // Only another load can cut into a load.
        switch (world().loadUnderWay() ? 0 : Below(24)) {
            case 0: world().Load(Below(2) == 0 ? formerTown_ : RandomTown()); return true;
            case 1:
            case 2: return world().maker->Undo();
            case 3: return world().maker->Redo();
            case 4:
            // A block is swapped at once for one of perhaps another colour, before the pipeline
            // has seen the gap.
            case 5: return Remove(plot, height) && Add(plot, height, color);
            case 6: return Below(10) == 0 && world().maker->Clear();
            case 7:
            case 8:
            case 9: return Remove(plot, height) || Add(plot, height, color);
            // Most rolls end here, so towns tend to grow between loads and clears.
            default: return Add(plot, height, color) || (Below(3) == 0 && Remove(plot, height));
        }
    }

    // Any that is still to come, but the solver's and a load's more often.
    State PickStage() {
        const bool favoured = Below(2) == 0;
        if (favoured && !world().loadUnderWay()) {
            // The solver's stage may already be past, in which case RunPartWay runs nothing.
            return Below(2) == 0 ? State::WaveFunctionCollapse : State::WaveFunctionCollapseDecor;
        }
        const int present = static_cast<int>(world().state);
        const int end = favoured ? static_cast<int>(State::NormalStart) : kStageCount;
        // The difference must be positive, since Below divides by it. At Done it is 1, which picks
        // Done again.
        return static_cast<State>(present + Below(end - present));
    }

    void RunPartWay() {
        const State stage = PickStage();
        RunTo(stage);
        if (stage == State::WaveFunctionCollapse || stage == State::WaveFunctionCollapseDecor) {
            // The limit is a power of two from 1 to 512, so short runs are common but up to 511
            // steps are possible.
            for (int steps = Below(1 << Below(10)); steps > 0 && world().state == stage; --steps) {
                Step();
            }
        } else if (Below(2) == 0) {
            RunShortFrame();
        }
    }

    // Compares states as numbers, so a stage that has already passed needs no step.
    void RunTo(State stage) {
        while (world().state < stage) Step();
    }

    // In all the time it needs, with a frame ending now and then.
    void Step() {
        const float budget = std::exchange(world().milliseconds, 1e9f);
        world().Iterate();
        world().milliseconds = budget;
        if (Below(16) == 0) world().waveFunctionCollapse->LaterUpdate();
    }

    // Time runs out within a stage's own loop.
    void RunShortFrame() {
        // Each reading of the clock advances it by a millisecond, so a budget of 3 to 8 is spent
        // after a few readings, however fast the machine is. Both settings are put back for the
        // steps that follow.
        const double usual = std::exchange(clock().secondsPerReading, 1e-3);
        const float budget = std::exchange(world().milliseconds, static_cast<float>(3 + Below(6)));
        world().Update();
        world().milliseconds = budget;
        clock().secondsPerReading = usual;
    }

    std::mt19937 random_;
    std::vector<int2> plots_;
    SaveData formerTown_;
};

void ExpectEveryBurstToEndSoundly(const LibraryBuilder& buildLibrary, unsigned seed, int bursts) {
    Meddler meddler(buildLibrary, seed);
    for (int burst = 0; burst < bursts; ++burst) {
        // Chance would leave out some stages. DoNothing only comes before the first load.
        if (burst + 1 < kStageCount) meddler.InterruptALoadAt(static_cast<State>(burst + 1));
        meddler.RunBurst();
        ASSERT_TRUE(IsSound(meddler.graph())) << "seed " << seed << ", burst " << burst;
        ASSERT_TRUE(IsSolvedSoundly(meddler.world())) << "seed " << seed << ", burst " << burst;
        ASSERT_TRUE(ArePropsSound(meddler.world())) << "seed " << seed << ", burst " << burst;
    }
    // With the town gone, a prop that is still in use was lost track of in some burst.
    meddler.world().maker->Clear();
    meddler.Settle();
    EXPECT_TRUE(AreAllPropsPutAway(meddler.world()));
}

// More seeds: --gtest_shuffle --gtest_repeat=N.
unsigned Seed() {
    // A shuffled repeat gets a new random seed each time, while a plain run always uses 1.
    return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
}

TEST(InterruptedPipeline, EndsSoundlyWithTheAbstractLibrary) {
    ExpectEveryBurstToEndSoundly(AbstractLibrary::Build, Seed(), 2000);
}

TEST(InterruptedPipeline, EndsSoundlyWithTheRealLibrary) {
    ExpectEveryBurstToEndSoundly(BuildModuleLibrary, Seed(), 600);
}

}  // namespace
}  // namespace Vellmark
