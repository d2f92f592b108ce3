// Small towns that show one thing each, for tests, pictures and benchmarks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "world/save_data.h"

namespace Vellmark {

class GridGenerator;

// "quay", "house", "row", "terraced", "ell", "tower", "annex", "courtyard", "bridge", "overhang",
// "floating", "hill" and "terrace".
std::vector<std::string_view> TownNames();

// The town of that name, laid out round a vertex where `quadCount` quads meet, 3 to 6. Throws
// std::invalid_argument for any other name or count.
SaveData NamedTown(GridGenerator& grid, std::string_view name, int quadCount = 4);

// A round town of exactly that many blocks: houses of all colours and heights, lanes, squares and
// canals, with some blocks left floating.
SaveData RandomTown(GridGenerator& grid, uint32_t seed, int blockCount);

}  // namespace Vellmark
