// named_towns FOLDER
//
// Writes every named town on vertices of 3 to 6 quads ("row4.zelb"), and random towns of a few
// sizes ("random300.zelb"), for town_picture to show.

#include "content/named_towns.h"
#include "engine/app/engine.h"
#include "engine/base/log.h"
#include "engine/storage/scratch_folder.h"
#include "layout/world_scene.h"
#include "world/world_master.h"

namespace {

using namespace Vellmark;

// False when the failure has been logged.
bool WriteTowns(const std::filesystem::path& folder) {
    const ScratchFolder dataFolder;
    const Engine engine({.output = EngineSetup::Output::Nothing, .dataFolder = dataFolder.path()});
    GridGenerator& grid = *StartWorldAlone().grid;
    const auto write = [&](std::string_view name, int number, const SaveData& town) {
        return WriteTownFile(folder / fmt::format("{}{}{}", name, number, SaveData::kFileExtension),
                             town);
    };
    for (const std::string_view name : TownNames()) {
        for (int quadCount = 3; quadCount <= 6; ++quadCount) {
            if (!write(name, quadCount, NamedTown(grid, name, quadCount))) return false;
        }
    }
    for (const int blockCount : {30, 300, 7000}) {
        if (!write("random", blockCount, RandomTown(grid, 1, blockCount))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return WriteTowns(argv[1]) ? 0 : 1;
    Log::Error("usage: named_towns FOLDER");
    return 1;
}
