// The collapse of each qube to one module, and what it shows until then.
#include <bit>
#include <tuple>
#include <utility>

#include "graph/graph.h"
#include "modules/candidates.h"
#include "modules/module_builder.h"
#include "modules/module_math.h"
#include "modules/wave_function_collapse.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Graphs::Qube;

// Keeps the town from flickering while it is solved.
const Candidate& MostLike(Modules::OrientedModule shown, const std::vector<Candidate>& candidates,
                          const Modules::ModuleLibrary& library) {
    const auto same = std::ranges::find(candidates, shown, &Candidate::orientedModule);
    if (same != candidates.end()) return *same;

    constexpr int kSideWeight = 100;
    const SideProfile& shownSides =
        library.GetSides(library.modules.at(shown.moduleIndex), shown.orientation());
    return *std::ranges::min_element(candidates, {}, [&](const Candidate& candidate) {
        return std::abs(candidate.orientedModule.moduleIndex - shown.moduleIndex) +
               kSideWeight * std::popcount(DifferingSides(candidate.sides, shownSides));
    });
}

}  // namespace

// The highest qube goes first, then the one with the cheapest choice, the fullest, the one with the
// fewest colours, and last a scatter over the plane.
WaveFunctionCollapse::Precedence WaveFunctionCollapse::GetPrecedence(const Qube& qube,
                                                                     uint16_t propagationIndex) {
    const float3 position = qube.node().position();
    // A qube without candidates has nothing to choose, so its place does not matter.
    const float cost = qube.possibleModules.empty() ? 0 : qube.possibleModules.front().cost;
    return {propagationIndex,
            position.y,
            -cost,
            qube.voxelCount,
            -ModuleMath::GetMaterialCount(qube.cornerValues),
            std::sin(position.x + position.z)};
}

void WaveFunctionCollapse::MaybeSort(std::vector<Propagation>& queue) {
    if (queue.empty() || !std::exchange(collapseNeedsSorting, false)) return;
    using Ranked = std::pair<Precedence, Propagation>;
    std::vector<Ranked> ranked;
    ranked.reserve(queue.size());
    for (const Propagation& entry : queue) {
        ranked.emplace_back(GetPrecedence(*entry.qube, entry.propagationIndex), entry);
    }
    std::ranges::sort(ranked, {}, &Ranked::first);
    std::ranges::transform(ranked, queue.begin(), &Ranked::second);
}

bool WaveFunctionCollapse::IterateCollapse() {
    if (toCollapse.empty()) return false;
    MaybeSort(toCollapse);
    const Propagation entry = toCollapse.back();
    Qube& qube = *entry.qube;
    if (qube.empty() || entry.stale() || qube.possibleModules.empty()) {
        toCollapse.pop_back();
    } else if (qube.possibleModules.size() > 1) {
        Narrow(qube, entry.sideVariationMask);
    } else {
        MaybeQueueQubeForRebuilding(qube);
        master->moduleBuilder->ApplyModule(qube, qube.possibleModules.front());
        toCollapse.pop_back();
        Stamp(qube, entry.propagationIndex + 1);
        decorUpdates.push_back(Propagation::Of(qube, entry.sideVariationMask));
    }
    return true;
}

// Stops at the first removal that concerns a neighbour. The pruning that follows may come round to
// this qube and take even its favourite.
void WaveFunctionCollapse::Narrow(Qube& qube, uint8_t sides) {
    const Qube::Relation6 relations = Graphs::Graph::GetQubeRelation6(qube, sides);
    for (int i = static_cast<int>(qube.possibleModules.size()) - 1; i > 0; --i) {
        if (!RemovePossibleModule(qube, i, relations)) continue;
        if (qube.voxelCount != 0) MaybeQueueQubeForRebuilding(qube);
        return;
    }
}

void WaveFunctionCollapse::MaybeQueueQubeForRebuilding(Qube& qube) {
    if (!std::exchange(qube.awaitingRebuilding, true)) qubesToRebuild.push_back(&qube);
}

void WaveFunctionCollapse::LaterUpdate() {
    for (Qube* qube : qubesToRebuild) {
        if (!std::exchange(qube->awaitingRebuilding, false)) continue;
        if (qube->possibleModules.empty()) continue;
        master->moduleBuilder->ApplyModule(*qube, CandidateToShow(*qube));
    }
    qubesToRebuild.clear();
}

const Candidate& WaveFunctionCollapse::CandidateToShow(const Qube& qube) const {
    const bool undecided =
        qube.possibleModules.size() > 1 && qube.lastPropagation % kStampsPerGeneration == kRefilled;
    if (!undecided || qube.shownModule == Modules::OrientedModule::empty) {
        return qube.possibleModules.front();
    }
    return MostLike(qube.shownModule, qube.possibleModules, *master->moduleLibrary);
}

}  // namespace Vellmark
