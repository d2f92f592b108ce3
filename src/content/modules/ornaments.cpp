/*
 * Builds each ornament once as a whole decor, then offers a module the indices of those whose test
 * passes on its plan, at each of the four quarter turns.
 */
#include "content/modules/ornaments.h"

namespace Vellmark::Architecture {
namespace {

using BuildHalf = void (*)(Kit&);

void Nothing(Kit&) {}

// The more often a rival is listed, the more often it wins.
std::vector<int> AddRivals(LibraryDraft& draft, const MaterialPtr& material,
                           std::initializer_list<BuildHalf> designs) {
    std::vector<int> rivals;
    for (const BuildHalf buildHalf : designs) {
        Kit kit(material);
        // The design draws one half; the second pass mirrors it in z across the cell's centre.
        for (const int orientation : {0, Octant::kMirrorZ}) {
            kit.Turn(orientation);
            buildHalf(kit);
        }
        DecorModule decor;
        draft.AddMeshes(decor, kit);
        const int added = draft.Add(std::move(decor));
        // Pairs the newcomer with every earlier design, so the five waterside entries, repeats of
        // Nothing included, make 0+1+2+3+4 = 10 pairs.
        for (const int rival : rivals) draft.AddRivals(rival, added);
        rivals.push_back(added);
    }
    return rivals;
}

}  // namespace

Ornaments::Ornaments(LibraryDraft& draft, const MaterialPtr& material)
    : places_{{TakesDormer, AddRivals(draft, material, {Nothing, BuildDormer})},
              {TakesWaterside, AddRivals(draft, material,
                                         {BuildCulvert, Nothing, BuildFender, Nothing, Nothing})}} {
}

void Ornaments::Offer(Module& module, const Plan& plan) const {
    // Orientations 4 to 7 are left out: a decor already holds both mirrored halves.
    for (int turn = 0; turn < 4; ++turn) {
        const Octant octant(plan, turn);
        for (const Place& place : places_) {
            if (!place.exists(octant)) continue;
            for (const int decor : place.rivals) {
                module.decorModules.push_back(Modules::OrientedModule::OfDecor(decor, turn));
            }
        }
    }
}

}  // namespace Vellmark::Architecture
