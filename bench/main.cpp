// Plays the real game and prints a "name value" line for each figure of its speed and size.
#include <algorithm>
#include <random>
#include <utility>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/materials.h"
#include "content/modules/library.h"
#include "engine/base/log.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "input/click_effect.h"
#include "input/focus.h"
#include "input/hover_data.h"
#include "life/bird_flock.h"
#include "timed_game.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;
using Output = EngineSetup::Output;
using Samples = std::vector<double>;

constexpr int kSmallTown = 0, kLargeTown = 29;
// Enough for a median that one disturbed run does not move, within the three minutes.
constexpr int kRuns = 5;
constexpr size_t kEdits = 500;
constexpr float kNoLimit = 1e9f;
constexpr const char* kStartOnly = "--start-only";

double Percentile(Samples samples, size_t percent) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() * percent / 100];
}

// Every figure is the median of its runs.
class Figures {
public:
    void Add(const std::string& name, double value) {
        if (!runs_.contains(name)) names_.push_back(name);
        runs_[name].push_back(value);
    }

    void Print() const {
        for (const std::string& name : names_) {
            const double median = Percentile(runs_.at(name), 50);
            fmt::print("{} {:.{}f}\n", name, median, median < 100 ? 2 : 0);
        }
    }

private:
    std::vector<std::string> names_;
    std::map<std::string, Samples> runs_;
};

// A tap on a random block: to remove it, or to build on its top or on one of its sides.
HoverData& PointAtRandomBlock(WorldMaster& world, std::mt19937& random) {
    const auto pick = [&](auto count) { return static_cast<int>(random() % count); };
    const Node& corners = *world.graph->corners;
    const Node* column = nullptr;
    while (!column || column->childCount() == 0)
        column = &corners.child(pick(corners.childCount()));
    const auto& corner = column->Get<Graphs::Corner>();

    HoverData& target = *world.hoverData;
    target.voxel = &column->child(pick(column->childCount())).Get<Voxel>();
    target.srcVert = world.grid->GetVertOrIterate(corner.hexPos);
    const int2 near = corner.squares[pick(corner.squares.size())]->c[pick(4)]->hexPos;
    target.dstVert = world.grid->GetVertOrIterate(near);
    target.dstHeight = target.voxel->height + (near == corner.hexPos);
    return target;
}

// From the tap until the stage GridBits, and the frame that shows it. Nothing when it is refused.
std::optional<double> TimeEdit(TimedGame& game, const HoverData& target, bool add) {
    WorldMaster& world = game.world();
    const double start = ProcessorMilliseconds();
    const Voxel* voxel =
        add ? world.maker->AddClick(target, VoxelType::Red) : world.maker->RemoveClick(target);
    if (!voxel) return std::nullopt;
    world.clickEffect->Click(target, add, *voxel);

    const float budget = std::exchange(world.milliseconds, kNoLimit);
    while (world.state != WorldMaster::State::GridBits) world.Iterate();
    world.milliseconds = 0;
    game.RunFrame();
    world.milliseconds = budget;
    return ProcessorMilliseconds() - start;
}

// Each edit is undone, so that the town stays the one that is named.
Samples TimeEdits(TimedGame& game) {
    std::mt19937 random(1);
    Samples samples;
    while (samples.size() < kEdits) {
        const HoverData& target = PointAtRandomBlock(game.world(), random);
        const std::optional<double> work = TimeEdit(game, target, samples.size() % 2 == 0);
        if (!work) continue;
        samples.push_back(*work);
        game.Settle();
        game.world().maker->Undo();
        game.Settle();
        game.RunSeconds(1);
    }
    return samples;
}

void MeasureLargeTown(Figures& figures) {
    TimedGame game(Output::Nothing);
    figures.Add("load_large_ms", game.LoadSampleTown(kLargeTown));

    Focus& focus = *game.world().focus;
    focus.zoomTarget = 1;
    game.RunSeconds(3);
    figures.Add("draws_large", game.engine().lastFrameStats().draws);
    figures.Add("triangles_large", static_cast<double>(game.engine().lastFrameStats().triangles));

    game.world().flock->UprootRadius(focus.centerTarget, focus.radiusTarget.y, 1);
    Samples frames;
    for (int degree = 0; degree < 360; ++degree) {
        focus.RotateCamera({1, 0});
        frames.push_back(game.RunFrame());
    }
    figures.Add("idle_frame_large_ms", Percentile(frames, 50));

    const Samples edits = TimeEdits(game);
    figures.Add("edit_large_p50_ms", Percentile(edits, 50));
    figures.Add("edit_large_p99_ms", Percentile(edits, 99));
}

// The whole module library, composed as at every start.
void MeasureLibrary(Figures& figures) {
    const TimedGame game(Output::Nothing);
    const WorldMaterials materials;
    const double start = ProcessorMilliseconds();
    const Modules::ModuleLibrary library = BuildModuleLibrary(materials);
    figures.Add("library_ms", ProcessorMilliseconds() - start);
}

void MeasureSmallEdits(Figures& figures) {
    TimedGame game(Output::Nothing);
    game.LoadSampleTown(kSmallTown);
    figures.Add("edit_small_p50_ms", Percentile(TimeEdits(game), 50));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A new process, until it has drawn the frame that ends the start-up sequence.
double TimeStart() {
    const char* arguments[] = {"/proc/self/exe", kStartOnly, nullptr};
    const double start = WallMilliseconds();
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                    environ) == 0) {
        waitpid(child, &status, 0);
    }
    if (status != 0) throw std::runtime_error("The game did not start");
    return WallMilliseconds() - start;
}

void MeasureRealFrames(Figures& figures) {
    TimedGame game(Output::Offscreen);
    game.engine().SetDrawing(false);
    game.LoadSampleTown(kSmallTown);
    game.RunSeconds(3);
    game.engine().SetDrawing(true);
    for (int frame = 0; frame < 90; ++frame) {
        game.world().focus->RotateCamera({4, 0});
        const double start = WallMilliseconds();
        game.RunFrame();
        game.engine().ReadScreen();  // which waits for the renderer's threads
        figures.Add("frame_small_ms", WallMilliseconds() - start);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", line);
    });
    if (argc == 2 && argv[1] == std::string_view(kStartOnly)) {
        TimedGame(Output::Offscreen).engine().ReadScreen();
        return 0;
    }

    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        MeasureLargeTown(figures);
        // Later runs would add what the allocator could not give back.
        if (run == 0) figures.Add("memory_large_mb", PeakMegabytes());
        MeasureSmallEdits(figures);
        MeasureLibrary(figures);
        figures.Add("start_ms", TimeStart());
    }
    MeasureRealFrames(figures);
    figures.Print();
}
