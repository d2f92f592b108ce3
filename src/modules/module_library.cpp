/*
 * Prepares the library for lookup and answers queries on it. Setup derives each key's solid sides
 * from the modules listed under it, then indexes the keys; FindCornerLookup reduces a cell's
 * corners to such a key before it asks that index.
 */
#include "modules/module_library.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "modules/module_math.h"

namespace Vellmark::Modules {
namespace {

// Starts with every side solid and clears a bit where a module shows otherwise, so a key without
// modules keeps all its bits.
uint8_t AlwaysSolidSides(const ModuleLibrary& library, const CornerLookup& lookup) {
    uint8_t solid = (1 << SideProfile::kSideCount) - 1;
    for (const OrientedModule entry : lookup.orientedModules) {
        const SideProfile& sides =
            library.GetSides(library.modules.at(entry.moduleIndex), entry.orientation());
        for (int side = 0; side < SideProfile::kSideCount; ++side) {
            if (sides.Get0(side) != SideProfile::kSolid) solid &= ~(1 << side);
        }
        if (solid == 0) break;
    }
    return solid;
}

}  // namespace

void ModuleLibrary::Setup() {
    for (CornerLookup& lookup : cornerLookups) {
        lookup.alwaysSolidSides = AlwaysSolidSides(*this, lookup);
    }
    cornerDict.clear();
    cornerDict.reserve(cornerLookups.size());
    for (int i = 0; i < std::ssize(cornerLookups); ++i) {
        const ByteQube key = cornerLookups[i].values;
        if (!cornerDict.emplace(key, i).second) {
            Log::Error("The module library lists the key ({}) twice", fmt::join(key, " "));
            return;
        }
    }
}

void ModuleLibrary::CheckSetUp([[maybe_unused]] const CornerLookup& lookup) const {
#ifdef ZELLBURY_SANITIZE
    if (lookup.alwaysSolidSides != AlwaysSolidSides(*this, lookup)) {
        throw std::logic_error(
            fmt::format("The module library has changed since its set-up: key ({})",
                        fmt::join(lookup.values, " ")));
    }
#endif
}

int ModuleLibrary::FindCornerLookup(ByteQube cornerValues) const {
    // Only the cell's own values are tested here: eight palette colours also reduce to Any
    // throughout, yet are still looked up.
    if (cornerValues == ModuleMath::anyByteQube) return -1;
    const auto found = cornerDict.find(ModuleMath::GetKey(cornerValues));
    return found == cornerDict.end() ? -1 : found->second;
}

bool ModuleLibrary::GetDecorOverlap(OrientedModule decor0, OrientedModule decor1) const {
    // The list has to ascend as signed numbers, so negative hashes stand first.
    return std::ranges::binary_search(decorOverlaps,
                                      ModuleMath::GetBidirectionalHash(decor0, decor1));
}

}  // namespace Vellmark::Modules
