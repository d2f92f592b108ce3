// What the solver makes of the real library.
#include <map>
#include <random>

#include "content/named_towns.h"
#include "content/surfaces.h"
#include "content/town_site.h"
#include "graph/graph.h"
#include "modules/module_library.h"
#include "modules/wave_function_collapse.h"
#include "support/solved_town.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

using Graphs::Qube;

// Questions about the solved town, answered from the first possible module of each cell. They make
// sense once the solver has left a cell its final module, so an edit has to be settled before they
// are asked.
class Harbour : public TestWorld {
public:
    void Show(std::string_view name, int quadCount) {
        Load(NamedTown(*world().grid, name, quadCount));
    }

    template <class Visit>
    void ForEachQube(Visit visit) {
        for (Graphs::Square& square : graph().allSquares()) {
            for (Qube& qube : square.qubes()) {
                // Cells without a module are passed over, which is what lets the visitors use
                // possibleModules[0] unchecked.
                if (!qube.possibleModules.empty()) visit(qube);
            }
        }
    }

    // Goes from the cell's module to its meshes and their uvs. One uv is enough, if its x divided
    // by 4 equals the surface's number, as 8 does for number 2.
    bool Shows(const Qube& qube, Surface surface) {
        const Modules::ModuleLibrary& library = *world().moduleLibrary;
        const Module& module = library.modules[qube.possibleModules[0].orientedModule.moduleIndex];
        return std::ranges::any_of(module.orientedModuleMeshes, [&](auto mesh) {
            return std::ranges::any_of(library.moduleMeshes[mesh.moduleIndex].uvs, [&](auto uv) {
                return uv.x / 4 == static_cast<int>(surface);
            });
        });
    }

    int CellsShowing(Surface surface, int level) {
        int count = 0;
        ForEachQube(
            [&](const Qube& qube) { count += qube.level() == level && Shows(qube, surface); });
        return count;
    }

    // How many posts pass through the floor of each level's cells.
    std::map<int, int> Posts() {
        // A level without posts gets no entry, so the map can be compared with just the levels
        // expected, and an empty one means no posts at all.
        std::map<int, int> posts;
        ForEachQube([&](const Qube& qube) {
            if (qube.possibleModules[0].sides.v4 > SideProfile::kSolid) ++posts[qube.level()];
        });
        return posts;
    }

    // The module of every cell, by the cell's place.
    std::map<std::array<float, 3>, int> Modules() {
        // Keyed by position, since a load may build the cells in another order. Positions are
        // compared exactly, so a cell that moved even slightly counts as a difference.
        std::map<std::array<float, 3>, int> modules;
        ForEachQube([&](const Qube& qube) {
            const float3 at = qube.node().position();
            modules[{at.x, at.y, at.z}] = qube.possibleModules[0].orientedModule.GetHashCode();
        });
        return modules;
    }

    // Runs the edit's solving up to the point where every cell that it refilled bears a stamp.
    int CellsRefilled() {
        while (world().state < WorldMaster::State::WaveFunctionCollapseDecor) world().Iterate();
        // Counted before the WaveFunctionCollapseReset stage is reached. If the state is already
        // at the decor stage or later, the loop does not run, so the edit must come directly
        // before this call.
        int count = 0;
        ForEachQube([&](const Qube& qube) { count += qube.lastPropagation != 0; });
        return count;
    }
};

TEST(Architecture, EachNamedTownGetsWhatItIsNamedForOnEveryKindOfVertex) {
    using enum Surface;
    struct Case {
        std::string_view town;
        Surface shown;
        int level;
        bool posts = false;
    };
    // The level is the one where the surface must appear. Towns without an entry are still checked
    // for a sound solution and for having no posts.
    const Case cases[]{{"quay", Paving, 1},        {"row", RoofTiles, 2},   {"courtyard", Lawn, 1},
                       {"bridge", Stone, 2},       {"terrace", Terrace, 3}, {"hill", LowTiles, 2},
                       {"floating", Wood, 1, true}};
    Harbour harbour;
    for (const std::string_view name : TownNames()) {
        for (int quadCount = 3; quadCount <= 6; ++quadCount) {
            SCOPED_TRACE(testing::Message() << name << quadCount);
            harbour.Show(name, quadCount);
            ASSERT_TRUE(IsSolvedSoundly(harbour.world()));
            const Case* expected = std::ranges::find(cases, name, &Case::town);
            if (expected != std::end(cases)) {
                EXPECT_GT(harbour.CellsShowing(expected->shown, expected->level), 0);
            }
            // Checked in both directions: posts must appear in the floating town and in no other.
            EXPECT_EQ(!harbour.Posts().empty(), expected != std::end(cases) && expected->posts);
        }
    }
}

TEST(Architecture, AGardenGrowsWhileItsRingOfHousesIsClosed) {
    Harbour harbour;
    TownSite site(*harbour.world().grid);
    const int2 yard = harbour.VertexNear({2, 1});
    const TownSite::Plots ring = site.Neighbours(yard);
    site.Pave({yard});
    site.Build(ring, 1, VoxelType::Blue);
    harbour.Load(site.Town());
    // One lawn cell for each house of the ring, so a yard with four neighbours shows four.
    EXPECT_EQ(harbour.CellsShowing(Surface::Lawn, 1), std::ssize(ring));

    ASSERT_TRUE(harbour.Remove(ring[0], 1));
    harbour.Settle();
    // One gap has to clear the whole lawn, including the cells that do not touch the removed
    // house.
    EXPECT_EQ(harbour.CellsShowing(Surface::Lawn, 1), 0);

    ASSERT_TRUE(harbour.Add(ring[0], 1));
    harbour.Settle();
    EXPECT_EQ(harbour.CellsShowing(Surface::Lawn, 1), std::ssize(ring));
}

TEST(Architecture, PostsReachDownToWhatLiesBelowUntilAWallTakesOver) {
    Harbour harbour;
    TownSite site(*harbour.world().grid);
    const int2 plot = harbour.VertexNear({2, 1});
    // A plot has one cell for each neighbour on a level, and a free-standing block needs a post in
    // each of them.
    const int corners = static_cast<int>(site.Neighbours(plot).size());
    const auto postsAfterAdding = [&](int2 where, int height) {
        EXPECT_TRUE(harbour.Add(where, height));
        harbour.Settle();
        return harbour.Posts();
    };
    using Posts = std::map<int, int>;
    // The block at height 3 stands on posts through levels 1 to 3. A block at 0 then ends them
    // above level 1, and one at 1 above level 2, which leaves the gap at height 2 with the posts
    // of level 3.
    EXPECT_EQ(postsAfterAdding(plot, 3), (Posts{{1, corners}, {2, corners}, {3, corners}}));
    EXPECT_EQ(postsAfterAdding(plot, 0), (Posts{{2, corners}, {3, corners}}));
    EXPECT_EQ(postsAfterAdding(plot, 1), (Posts{{3, corners}}));

    const int2 wall = site.Neighbours(plot)[0];
    // These two are not settled on their own. The block at height 2 completes a wall beside the
    // gap, and with it the posts at every corner must go, not just the nearest ones.
    for (const int height : {0, 1}) harbour.Add(wall, height);
    EXPECT_EQ(postsAfterAdding(wall, 2), Posts{});
}

TEST(Architecture, AnEditedTownLooksTheSameWhenLoadedAfresh) {
    Harbour harbour;
    harbour.Load(RandomTown(*harbour.world().grid, 2, 150));
    // The plots are drawn from this first state, so a plot that loses its blocks can still be
    // picked again.
    const SaveData start = harbour.Town();
    std::mt19937 random(2);
    for (int edit = 0; edit < 200; ++edit) {
        const SaveData::C corner = start.corners[random() % start.corners.size()];
        const int height = random() % 4;
        // Flips the block: where there is none to remove, one is added in one of two colours.
        // Heights run from 0 to 3.
        if (!harbour.Remove({corner.x, corner.y}, height)) {
            harbour.Add({corner.x, corner.y}, height, static_cast<VoxelType>(random() % 2));
        }
        // Settling after every edit makes the result the sum of 200 partial solutions, which the
        // full solution of a load must then match cell by cell.
        harbour.Settle();
    }
    const auto edited = harbour.Modules();
    harbour.Load(harbour.Town());
    EXPECT_EQ(harbour.Modules(), edited);
}

TEST(Architecture, AnEditAwayFromThePavementRefillsFewCellsOfALargeTown) {
    Harbour harbour;
    harbour.Load(RandomTown(*harbour.world().grid, 1, 7000));
    ASSERT_EQ(harbour.blockCount(), 7000);
    const SaveData town = harbour.Town();
    // A budget of over eleven days, so that time never cuts the work of a frame short.
    harbour.world().milliseconds = 1e9f;

    std::mt19937 random(1);
    std::vector<int> refilled;
    while (refilled.size() < 41) {
        const SaveData::C corner = town.corners[random() % town.corners.size()];
        const int2 plot{corner.x, corner.y};
        // Starting at 2 keeps the edit off the lowest two heights. A corner with 3 blocks gives
        // heights 2 to 4.
        const int height = 2 + random() % corner.count;
        ASSERT_TRUE(harbour.Remove(plot, height) || harbour.Add(plot, height));
        // Must come before Settle, which would run on past the stage where the stamps are reset.
        refilled.push_back(harbour.CellsRefilled());
        harbour.Settle();
    }
    std::ranges::sort(refilled);
    // The median: of 41 sorted counts, index 20 has twenty on either side. A few edits with a wide
    // effect do not fail the test.
    EXPECT_LT(refilled[refilled.size() / 2], 100);
}

}  // namespace
}  // namespace Vellmark
