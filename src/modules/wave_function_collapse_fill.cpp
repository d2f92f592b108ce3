// Which modules a qube may show, and what its neighbours lose when one of them goes.
#include "graph/graph.h"
#include "modules/candidates.h"
#include "modules/wave_function_collapse.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Graphs::Graph;
using Graphs::Qube;

bool IsConnector(uint16_t id) {
    return id > SideProfile::kSolid;
}

// Judges a side with no qube beyond it. The first test also takes the bottom of higher levels, so
// at level 2 an unsupported bottom has to be open, while at level 0 it has to be solid.
bool FitsNothing(const Qube& qube, int side, uint16_t id, const Modules::ModuleLibrary& library) {
    if (side == Qube::kTop || qube.level() > 0) return id == SideProfile::kOpen;
    if (side == Qube::kBottom) return id == SideProfile::kSolid;
    return std::ranges::find(library.waterSides, id) != library.waterSides.end();
}

bool FitsNeighbor(const Qube& qube, Qube::Relation relation, uint16_t id) {
    const Qube& neighbor = *relation.qube;
    // Tested before the stamp and the list, because ServeUpdate empties the list of a covered qube
    // without refilling it, and the rule for empty lists would let an open side through.
    if (neighbor.fullyCovered()) return id == SideProfile::kSolid;
    // The wave will refill that one if it has to.
    if (neighbor.lastPropagation < qube.lastPropagation) return true;
    if (neighbor.possibleModules.empty()) return !IsConnector(id);
    return AnyRequires(neighbor.possibleModules, relation.indexInOther, id);
}

// How many sides fit before the first that does not.
int CountFittingSides(const Qube& qube, const Qube::Relation6& relations, const SideProfile& sides,
                      const Modules::ModuleLibrary& library) {
    for (int side = 0; side < Qube::kSideCount; ++side) {
        const uint16_t id = sides.Get0(side);
        const bool fits = relations[side].qube ? FitsNeighbor(qube, relations[side], id)
                                               : FitsNothing(qube, side, id, library);
        // The count is also the index of the misfit: 3 means that sides 0, 1 and 2 fit and side 3
        // does not.
        if (!fits) return side;
    }
    return Qube::kSideCount;
}

// The counterpart of FitsNeighbor, seen from the other side: a qube without candidates satisfies
// open and solid, but no connector.
bool Satisfies(const Qube& qube, int side, uint16_t required) {
    if (qube.possibleModules.empty()) return !IsConnector(required);
    return AnyShows(qube.possibleModules, side, required);
}

}  // namespace

// The qube's possibleModuleListIndex has to be up to date, and its stamp decides which neighbours
// restrict the list, so callers stamp it first.
uint8_t WaveFunctionCollapse::FillQubePossibilities(Qube& qube) {
    const Modules::ModuleLibrary& library = *master->moduleLibrary;
    CandidateFill fill(qube, library);
    if (qube.empty()) return 0;

    const Qube::Relation6 relations = Graph::GetQubeRelation6(qube, kAllSides);
    const Modules::CornerLookup& lookup = library.cornerLookups.at(qube.possibleModuleListIndex);
    library.CheckSetUp(lookup);
    int sidesWeighed = 0;
    for (const auto entry : lookup.orientedModules) {
        const auto candidate = fill.Offer(entry, library.modules.at(entry.moduleIndex));
        if (!candidate) continue;
        // A full count of 6 is no side, so relations may be asked about the misfit only when the
        // module does not fit.
        const int fitting = CountFittingSides(qube, relations, candidate->sides, library);
        const bool fits = fitting == Qube::kSideCount;
        // A rejected module counts as well, since a change beyond the side may let it in later.
        // The very first side of a fill, and a misfit that faces nothing, do not count.
        const int weighed = fitting + (!fits && relations[fitting].qube);
        // If the first two modules both fail at side 0 against a neighbour, each weighs 1. The
        // total is 1 after the first, which is not noted, and 2 after the second, which is.
        sidesWeighed += weighed;
        if (weighed > 0 && sidesWeighed > 1) fill.NoteVariation(candidate->sides);
        if (fits) fill.Accept(*candidate);
    }
    // Spreading across a side that every listed module shows as solid would change nothing, and
    // carry an edit among close-packed houses through the whole town.
    qube.sideVariationMask = fill.variation() & ~lookup.alwaysSolidSides;
    ValidateOppositeModules(qube, relations);
    return qube.sideVariationMask;
}

// Removes from neighbours already reached the candidates that the new list no longer satisfies.
// Neighbours with a lower stamp are left alone, as the wave fills them afresh if it gets there.
void WaveFunctionCollapse::ValidateOppositeModules(const Qube& qube,
                                                   const Qube::Relation6& relations) {
    for (int side = 0; side < Qube::kSideCount; ++side) {
        const auto [neighbor, facing] = relations[side];
        if (!neighbor || neighbor->lastPropagation < qube.lastPropagation) continue;
        const std::vector<Candidate>& theirs = neighbor->possibleModules;
        // Runs from the back, since theirs is the live list and a removal shifts the later
        // entries.
        for (int i = static_cast<int>(theirs.size()) - 1; i >= 0; --i) {
            if (Satisfies(qube, side, theirs[i].sides.Get1(facing))) continue;
            const uint8_t onward = WithoutSide(neighbor->sideVariationMask, facing);
            RemovePossibleModule(*neighbor, i, Graph::GetQubeRelation6(*neighbor, onward));
        }
    }
}

void WaveFunctionCollapse::ServeLastRemoval(LastRemovedStruct entry) {
    Qube& qube = *entry.qube;
    // A neighbour that has collapsed stands at 6, so a loss reported by a qube still at 5 does not
    // match and is dropped.
    if (qube.empty() || qube.lastPropagation != entry.propagationIndex) return;
    const Qube::Relation6 relations =
        Graph::GetQubeRelation6(qube, WithoutSide(kAllSides, entry.sideIndex));
    // Index 0 is not spared here as it is for decors. If all candidates need the lost identifier,
    // the one at index 0 remains, because RemovePossibleModule refuses to take the last.
    for (int i = static_cast<int>(qube.possibleModules.size()) - 1; i >= 0; --i) {
        if (qube.possibleModules[i].sides.Get1(entry.sideIndex) == entry.side) {
            RemovePossibleModule(qube, i, relations);
        }
    }
}

// Returns true to make Narrow stop, so that the queued pruning is served before more candidates
// go.
bool WaveFunctionCollapse::RemovePossibleModule(Qube& qube, int index,
                                                const Qube::Relation6& relations) {
    std::vector<Candidate>& candidates = qube.possibleModules;
    if (candidates.size() == 1) return false;
    // Copied, because the erasure moves other candidates into this place.
    const SideProfile removed = candidates[index].sides;
    candidates.erase(candidates.begin() + index);

    bool queued = false;
    for (int side = 0; side < Qube::kSideCount; ++side) {
        const auto [neighbor, facing] = relations[side];
        if (!neighbor || neighbor->fullyCovered() ||
            !HasSide(neighbor->sideVariationMask, facing) ||
            neighbor->lastPropagation < qube.lastPropagation) {
            continue;
        }
        const uint16_t id = removed.Get0(side);
        // An identifier is lost when no remaining candidate shows it. With 4, 4 and 6 on a side,
        // removing one 4 queues nothing, and removing the other queues the loss of 4.
        if (AnyShows(candidates, side, id)) continue;
        lastRemovals.push_back({neighbor, id, facing, qube.lastPropagation});
        queued = true;
    }
    return queued;
}

}  // namespace Vellmark
