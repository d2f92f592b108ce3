// The decor pass. A qube's decors follow its module in the list of candidates, and all that fit are
// kept. An identifier other than 0 marks the half of a decor that goes on in the next cell.
#include "graph/graph.h"
#include "modules/candidates.h"
#include "modules/module_builder.h"
#include "modules/module_math.h"
#include "modules/wave_function_collapse.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Graphs::Graph;
using Graphs::Qube;

// Decors of this profile are independent of their neighbours, and do not compete as a run.
constexpr uint16_t kOpenProfile = 0;

// Index 0 holds the module, so the decors start at 1. An empty list has no index 1 to start from,
// hence the 0.
std::span<const Candidate> DecorsOf(const Qube& qube) {
    return std::span(qube.possibleModules).subspan(qube.possibleModules.empty() ? 0 : 1);
}

// Signed on purpose: an empty list gives -1, and the loops that count down to 1 do not run.
int LastIndex(const Qube& qube) {
    return static_cast<int>(qube.possibleModules.size()) - 1;
}

// The first side on which the decor cannot go on, if any.
std::optional<int> FindLooseSide(const Qube& qube, const Qube::Relation6& relations,
                                 const SideProfile& sides) {
    for (int side = 0; side < Qube::kSideCount; ++side) {
        const uint16_t id = sides.Get0(side);
        if (id == SideProfile::kOpen) continue;
        const auto [neighbor, facing] = relations[side];
        if (!neighbor) return side;
        // A neighbour with a lower stamp has yet to be refilled in this pass, so its present
        // decors decide nothing. A decor that shows 5 here needs, in a neighbour already reached,
        // one that requires 5 on the facing side.
        if (neighbor->lastPropagation < qube.lastPropagation) continue;
        if (!AnyRequires(DecorsOf(*neighbor), facing, id)) return side;
    }
    return std::nullopt;
}

}  // namespace

// A decor removed for overlapping can queue removals next door, and the next call serves those
// before it looks at another overlap. Building waits until the other queues are empty, so a qube
// is built from a list that has settled.
bool WaveFunctionCollapse::IterateDecor() {
    if (ServeLast(decorUpdates, &WaveFunctionCollapse::ServeDecorUpdate) ||
        ServeLast(lastDecorRemovals, &WaveFunctionCollapse::ServeLastDecorRemoval) ||
        ServeLast(decorPropagations, &WaveFunctionCollapse::ServeDecorPropagation)) {
        return true;
    }
    MaybeSort(decorToCollapse);
    return ServeLast(decorToCollapse, &WaveFunctionCollapse::RemoveOverlappingDecors) ||
           ServeLast(decorToBuild, &WaveFunctionCollapse::BuildDecors);
}

void WaveFunctionCollapse::ServeDecorUpdate(Propagation entry) {
    if (entry.stale()) return;
    Qube& qube = *entry.qube;
    // The main pass left the qube at 6, and this makes it 7. The entries below copy the stamp, so
    // they have to be made after it.
    Stamp(qube, entry.propagationIndex + 1);
    // Queued before the test on the list, so the qube's decors are applied even when no new ones
    // are filled in.
    decorToBuild.push_back(Propagation::Of(qube));
    if (qube.possibleModules.size() != 1) return;
    // Read before the fill overwrites it. Where the old decors reached across a side, the
    // neighbour may hold halves that have lost their partner, even if the new decors do not reach
    // there.
    const uint8_t formerVariation = qube.decorSideVariationMask;
    const uint8_t variation = FillDecorPossibilities(qube);
    decorPropagations.push_back(Propagation::Of(qube, variation | formerVariation));
}

// Drops the decors that required the vanished identifier. Each removal may queue another one
// further on, so the pruning runs along a row of cells. The side it came from is left out, since
// the loss is already known there.
void WaveFunctionCollapse::ServeLastDecorRemoval(LastRemovedStruct entry) {
    Qube& qube = *entry.qube;
    if (qube.lastPropagation != entry.propagationIndex) return;
    const Qube::Relation6 relations =
        Graph::GetQubeRelation6(qube, WithoutSide(qube.decorSideVariationMask, entry.sideIndex));
    // Counts down because a removal shifts what stands behind it, and stops above 0 to spare the
    // module.
    for (int i = LastIndex(qube); i > 0; --i) {
        if (qube.possibleModules[i].sides.Get1(entry.sideIndex) == entry.side) {
            RemovePossibleDecor(qube, i, relations);
        }
    }
}

// Also serves a qube that has no decor left: its neighbours may still hold the other halves.
void WaveFunctionCollapse::ServeDecorPropagation(Propagation entry) {
    Qube& qube = *entry.qube;
    if (qube.existanceIndex != entry.existanceIndex || qube.possibleModules.empty()) return;

    for (const auto& [neighbor, facing] : Graph::GetQubeRelation6(qube, entry.sideVariationMask)) {
        if (!IsYetToBeReached(neighbor, qube)) continue;
        // Filled before it is stamped, it fits itself to settled neighbours too.
        const uint8_t onward = WithoutSide(FillDecorPossibilities(*neighbor), facing);
        Stamp(*neighbor, qube.lastPropagation);
        decorPropagations.push_back(Propagation::Of(*neighbor, onward));
        // Made after the stamp, or the entry would be stale by the time it is served.
        decorToBuild.push_back(Propagation::Of(*neighbor));
    }
    entry.sideVariationMask = qube.decorSideVariationMask;
    decorToCollapse.push_back(entry);
    collapseNeedsSorting = true;
}

// Of two that overlap, the earlier and so the cheaper stays.
void WaveFunctionCollapse::RemoveOverlappingDecors(Propagation entry) {
    Qube& qube = *entry.qube;
    if (entry.stale() || DecorsOf(qube).size() < 2) return;
    const Qube::Relation6 relations = Graph::GetQubeRelation6(qube, entry.sideVariationMask);
    const std::vector<Candidate>& list = qube.possibleModules;
    // Both bounds follow the shrinking list. With a module and decors A, B and C, where A overlaps
    // C, C goes first, then B is tested against A, and the loop ends as B is now the last.
    for (int kept = 1; kept < LastIndex(qube); ++kept) {
        for (int i = LastIndex(qube); i > kept; --i) {
            if (master->moduleLibrary->GetDecorOverlap(list[kept].orientedModule,
                                                       list[i].orientedModule)) {
                RemovePossibleDecor(qube, i, relations);
            }
        }
    }
}

void WaveFunctionCollapse::BuildDecors(Propagation entry) {
    if (!entry.stale()) master->moduleBuilder->ApplyDecor(*entry.qube);
}

uint8_t WaveFunctionCollapse::FillDecorPossibilities(Qube& qube) {
    if (qube.possibleModules.empty()) return 0;
    const Modules::ModuleLibrary& library = *master->moduleLibrary;
    // Copied before the fill builds the list anew, and put back at index 0 afterwards, where the
    // other methods expect the module.
    const Candidate chosen = qube.possibleModules.front();
    const Qube::Relation6 relations = Graph::GetQubeRelation6(qube, kAllSides);

    CandidateFill fill(qube, library);
    // Each entry is a copy, so turning it along with the module leaves the library's list as it
    // was. SetOrientation keeps the other flags.
    for (auto entry : library.modules.at(chosen.orientedModule.moduleIndex).decorModules) {
        entry.SetOrientation(
            ModuleMath::MulOrientations(chosen.orientedModule.orientation(), entry.orientation()));
        const DecorModule& decor = library.decorModules.at(entry.moduleIndex);
        if (decor.profileIndexes[entry.orientation()] == kOpenProfile) fill.EndRun();
        const auto candidate = fill.Offer(entry, decor);
        if (!candidate) continue;
        // A decor refused by a neighbour still counts as variation, because a change over there
        // may let it in. One that is loose towards an empty place does not count.
        const std::optional<int> loose = FindLooseSide(qube, relations, candidate->sides);
        // The first decor counts like any other, or a module's only decor would never be known to
        // reach across a side.
        if (!loose || relations[*loose].qube) fill.NoteVariation(candidate->sides);
        if (!loose) fill.Accept(*candidate);
    }
    qube.possibleModules.insert(qube.possibleModules.begin(), chosen);
    // Set before the neighbours are checked: RemovePossibleDecor reads this mask to tell whether a
    // loss next door concerns this qube.
    qube.decorSideVariationMask = fill.variation();
    ValidateOppositeDecors(qube, relations);
    return qube.decorSideVariationMask;
}

// FindLooseSide tests the new decors against the neighbours; this is the reverse test, for
// neighbours whose decors relied on what this qube showed before. Those with a lower stamp are
// left for the wave.
void WaveFunctionCollapse::ValidateOppositeDecors(const Qube& qube,
                                                  const Qube::Relation6& relations) {
    for (int side = 0; side < Qube::kSideCount; ++side) {
        const auto [neighbor, facing] = relations[side];
        if (!neighbor || neighbor->lastPropagation < qube.lastPropagation) continue;
        for (int i = LastIndex(*neighbor); i > 0; --i) {
            const uint16_t required = neighbor->possibleModules[i].sides.Get1(facing);
            if (required == SideProfile::kOpen || AnyShows(DecorsOf(qube), side, required))
                continue;
            RemovePossibleDecor(
                *neighbor, i, Graph::GetQubeRelation6(*neighbor, neighbor->decorSideVariationMask));
        }
    }
}

// A neighbour is told when the last decor showing an identifier goes. If two decors show 9 on a
// side, removing the first queues nothing, and removing the second queues the loss of 9.
void WaveFunctionCollapse::RemovePossibleDecor(Qube& qube, int index,
                                               const Qube::Relation6& relations) {
    const SideProfile removed = qube.possibleModules[index].sides;
    qube.possibleModules.erase(qube.possibleModules.begin() + index);

    for (int side = 0; side < Qube::kSideCount; ++side) {
        const uint16_t id = removed.Get0(side);
        const auto [neighbor, facing] = relations[side];
        if (id == SideProfile::kOpen || !neighbor || neighbor->fullyCovered() ||
            !HasSide(neighbor->decorSideVariationMask, facing) ||
            AnyShows(DecorsOf(qube), side, id)) {
            continue;
        }
        // The entry carries this qube's stamp, and ServeLastDecorRemoval drops it if the
        // neighbour's stamp is a different one.
        lastDecorRemovals.push_back({neighbor, id, facing, qube.lastPropagation});
    }
}

}  // namespace Vellmark
