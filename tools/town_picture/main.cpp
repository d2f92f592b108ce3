// town_picture TOWN.zelb OUT.png [PITCH YAW ZOOM]
//
// Loads a town file into the real world, without a window or the interface, writes its picture and
// prints the text code of the town as shown. The view is the file's own, unless three numbers from
// 0 to 1 are given.

#include <charconv>
#include <stdexcept>

#include "engine/app/engine.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/scratch_folder.h"
#include "input/focus.h"
#include "layout/still_picture.h"
#include "layout/world_scene.h"
#include "world/save_data.h"
#include "world/world_master.h"

namespace {

using namespace Vellmark;

float ParseShare(std::string_view text) {
    float share = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), share);
    if (error != std::errc() || end != text.end() || !(share >= 0 && share <= 1)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 to 1", text));
    }
    return share;
}

std::optional<float3> ParseView(std::span<const std::string_view> numbers) {
    if (numbers.empty()) return std::nullopt;
    return float3{ParseShare(numbers[0]), ParseShare(numbers[1]), ParseShare(numbers[2])};
}

void Pose(Focus& focus, float3 view) {
    focus.rotationX = view.x;
    focus.rotationY = view.y;
    focus.zoomTarget = focus.zoomCurrent = view.z;
}

// False when the failure has been logged.
bool Run(std::span<const std::string_view> arguments) {
    if (arguments.size() != 2 && arguments.size() != 5) {
        throw std::runtime_error("usage: town_picture TOWN.zelb OUT.png [PITCH YAW ZOOM]");
    }
    const std::optional<float3> view = ParseView(arguments.subspan(2));
    const std::optional<SaveData> town = ReadTownFile(arguments[0]);
    if (!town) throw std::runtime_error(fmt::format("{} is no readable town file", arguments[0]));
    if (!town->IsAcceptable()) return false;

    const ScratchFolder dataFolder;
    Engine engine({.output = EngineSetup::Output::Offscreen,
                   .dataFolder = dataFolder.path(),
                   .clock = std::make_shared<ScriptedClock>(),
                   .randomSeed = 1});
    WorldMaster& world = StartWorldAlone();
    LoadUnseen(engine, world, *town);
    if (view) Pose(*world.focus, *view);
    if (!Files::Write(arguments[1], EncodePng(TakeStillPicture(engine, world)))) return false;
    fmt::print("{}\n", world.GetSaveString());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc)) ? 0 : 1;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
