/*
 * Fills a module library piece by piece and hands out the indexes by which its tables refer to
 * each other. Meshes, modules, decors and side profiles are appended and not reordered, so an
 * index stays good once given. Finish comes last: it sorts the rivals, sets the library up and
 * moves it out.
 */
#include "content/modules/library_draft.h"

#include <algorithm>
#include <bit>

#include "modules/module_math.h"

namespace Vellmark::Architecture {
namespace {

using Modules::OrientedModule;

template <class Item>
int Append(std::vector<Item>& list, Item item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

}  // namespace

LibraryDraft::LibraryDraft() {
    library_.waterSides = {SideProfile::kOpen};
    // Has to be the first profile entered, since indexes are given in order of arrival.
    IndexOf({});
}

void LibraryDraft::AddMeshes(BaseModule& piece, Kit& kit) {
    for (ModuleMesh& mesh : kit.TakeMeshes()) {
        const int index = Append(library_.moduleMeshes, std::move(mesh));
        piece.orientedModuleMeshes.push_back(OrientedModule::Of(index));
    }
}

uint16_t LibraryDraft::IndexOf(const SideProfile& sides) {
    // The profile's bytes, read as ten numbers, serve as a key that the map can order. A new one
    // gets the current length of sideLookups, the place where it is then appended.
    const auto [entry, isNew] = profileIndexes_.try_emplace(
        std::bit_cast<std::array<uint16_t, 10>>(sides), library_.sideLookups.size());
    if (isNew) library_.sideLookups.push_back(sides);
    return entry->second;
}

int LibraryDraft::Add(Module module) {
    return Append(library_.modules, std::move(module));
}

int LibraryDraft::Add(DecorModule decor) {
    return Append(library_.decorModules, std::move(decor));
}

void LibraryDraft::AddRivals(int decor0, int decor1) {
    // One entry for each turn that both decors share; a pair turned differently is not entered.
    for (int turn = 0; turn < ModuleMath::uprightOrientationCount; ++turn) {
        library_.decorOverlaps.push_back(ModuleMath::GetBidirectionalHash(
            OrientedModule::OfDecor(decor0, turn), OrientedModule::OfDecor(decor1, turn)));
    }
}

void LibraryDraft::Add(Modules::CornerLookup lookup) {
    library_.cornerLookups.push_back(std::move(lookup));
}

Modules::ModuleLibrary LibraryDraft::Finish() && {
    std::ranges::sort(library_.decorOverlaps);
    library_.Setup();
    return std::move(library_);
}

}  // namespace Vellmark::Architecture
