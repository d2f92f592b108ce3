#include "modules/module_library.h"

#include <algorithm>

#include "engine/base/log.h"
#include "modules/module_math.h"

namespace Vellmark::Modules {

void ModuleLibrary::Setup() {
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

int ModuleLibrary::FindCornerLookup(ByteQube cornerValues) const {
    if (cornerValues == ModuleMath::anyByteQube) return -1;
    const auto found = cornerDict.find(ModuleMath::GetKey(cornerValues));
    return found == cornerDict.end() ? -1 : found->second;
}

bool ModuleLibrary::GetDecorOverlap(OrientedModule decor0, OrientedModule decor1) const {
    return std::ranges::binary_search(decorOverlaps,
                                      ModuleMath::GetBidirectionalHash(decor0, decor1));
}

}  // namespace Vellmark::Modules
