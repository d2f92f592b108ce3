// Generations, and the spreading of a change.
#include "modules/wave_function_collapse.h"

#include "graph/graph.h"
#include "modules/candidates.h"
#include "modules/module_builder.h"
#include "world/world_master.h"

namespace Vellmark {

using Graphs::Graph;

// Equal counters mean that no generation is open, both being 0, or that one is under way.
// AbandonPass sets both back to 0, so the addition gives 4 in either case, and the stamps of a
// pass run from 4 to 7.
void WaveFunctionCollapse::IteratePropagationCount() {
    if (propagationCounter != lastStartedPropagation) return;
    if (propagationCounter != 0) AbandonPass();
    propagationCounter += kStampsPerGeneration;
}

// Two passes cannot be woven into one: the newer stamps would make entries of the older pass stale
// before their work is done.
void WaveFunctionCollapse::AbandonPass() {
    // This walk has to come before the reset, which empties the list. A stamp of 0 marks a qube
    // that QubeRemoved has already retired.
    for (Qube* qube : stamped_) {
        if (qube->lastPropagation == 0) continue;
        master->graph->QubeUpdated(*qube);
        for (const Qube::Relation& relation : Graph::GetQubeRelation6(*qube, kAllSides)) {
            if (relation.qube) master->graph->QubeUpdated(*relation.qube);
        }
    }
    ResetPropagationCounter();
    // The next generation counts from 4 again, so an entry left here could match its qube once
    // more and pass for a fresh one.
    for (auto* queue : {&updates, &removeNeighbors, &propagations, &toCollapse, &decorUpdates,
                        &decorPropagations, &decorToCollapse, &decorToBuild}) {
        queue->clear();
    }
    lastRemovals.clear();
    lastDecorRemovals.clear();
}

void WaveFunctionCollapse::ResetPropagationCounter() {
    if (propagationCounter == 0) return;
    for (Qube* qube : stamped_) qube->lastPropagation = 0;
    stamped_.clear();
    propagationCounter = lastStartedPropagation = 0;
}

void WaveFunctionCollapse::Stamp(Qube& qube, int stamp) {
    if (qube.lastPropagation == 0) stamped_.push_back(&qube);
    qube.lastPropagation = static_cast<uint16_t>(stamp);
}

// The stamp comes first, because the entry copies it. If an uncovered qube is reported twice,
// serving one entry moves it from 4 to 5 and makes the other stale.
void WaveFunctionCollapse::QubeUpdated(Qube& qube) {
    Stamp(qube, propagationCounter);
    updates.push_back(Propagation::Of(qube));
}

void WaveFunctionCollapse::QubeRemoved(Qube& qube, uint8_t sideMask) {
    qube.lastPropagation = 0;
    // The pointer may still stand in qubesToRebuild. LaterUpdate passes over it once this flag is
    // down.
    qube.awaitingRebuilding = false;
    qube.awaitingGrass = false;
    qube.possibleModules.clear();
    // Otherwise every pooled qube comes to keep room for the longest list, load by load.
    qube.possibleModules.shrink_to_fit();

    // Its neighbours on the lowest level come to face the open sea.
    const uint8_t sides =
        (qube.sideVariationMask & sideMask) | (qube.level() == 0 ? kVerticalSides : 0);
    for (const auto& [neighbor, facing] : Graph::GetQubeRelation6(qube, sides)) {
        if (!neighbor || neighbor->fullyCovered()) continue;
        Stamp(*neighbor, propagationCounter);
        removeNeighbors.push_back(Propagation::Of(*neighbor, WithoutSide(kAllSides, facing)));
    }
    qube.sideVariationMask = 0;
}

// The first call of a generation just marks it as started. Removals are served before propagations
// so that the wave reads pruned lists, and the collapse comes last so that no qube chooses while a
// refill or a pruning is pending.
bool WaveFunctionCollapse::Iterate() {
    if (propagationCounter != lastStartedPropagation) {
        lastStartedPropagation = propagationCounter;
        return true;
    }
    return ServeLast(updates, &WaveFunctionCollapse::ServeUpdate) ||
           ServeLast(removeNeighbors, &WaveFunctionCollapse::ServeRemoveNeighbor) ||
           ServeLast(lastRemovals, &WaveFunctionCollapse::ServeLastRemoval) ||
           ServeLast(propagations, &WaveFunctionCollapse::ServePropagation) || IterateCollapse();
}

void WaveFunctionCollapse::ServeUpdate(Propagation entry) {
    if (entry.stale()) return;
    Qube& qube = *entry.qube;
    // The refill reads this index, so it has to follow the new corner values first.
    qube.possibleModuleListIndex = master->moduleLibrary->FindCornerLookup(qube.cornerValues);
    if (qube.voxelCount == 0 || qube.fullyCovered()) {
        master->moduleBuilder->MarkContainersForDeconstruction(qube);
    }
    if (qube.fullyCovered()) {
        qube.possibleModules.clear();
        return;
    }
    if (qube.voxelCount != 0) MaybeQueueQubeForRebuilding(qube);

    // Stamped before the refill, which lets uncovered neighbours with a lower stamp pass. At 5,
    // the qube is held against those at 5, not against those still at 0 or 4.
    Stamp(qube, propagationCounter + kRefilled);
    propagations.push_back(Propagation::Of(qube, RefillChangedQube(qube)));
}

uint8_t WaveFunctionCollapse::RefillChangedQube(Qube& qube) {
    if (qube.possibleModules.empty()) {
        return FillQubePossibilities(qube) | (qube.level() == 0 ? kVerticalSides : 0);
    }
    // Kept from before the refill, which replaces both. If the old front showed 1 on a side and
    // the new one shows 0, the neighbour there is affected even if neither list varies on that
    // side.
    const SideProfile formerSides = qube.possibleModules.front().sides;
    const uint8_t formerVariation = qube.sideVariationMask;
    const uint8_t variation = FillQubePossibilities(qube);
    if (qube.possibleModules.empty()) return variation;
    return variation | formerVariation |
           DifferingSides(qube.possibleModules.front().sides, formerSides);
}

void WaveFunctionCollapse::ServeRemoveNeighbor(Propagation entry) {
    if (entry.stale()) return;
    Qube& qube = *entry.qube;
    Stamp(qube, entry.propagationIndex + kRefilled);
    const uint8_t variation = FillQubePossibilities(qube);
    propagations.push_back(Propagation::Of(qube, entry.sideVariationMask & variation));
}

void WaveFunctionCollapse::ServePropagation(Propagation entry) {
    Qube& qube = *entry.qube;
    if (qube.empty() || qube.existanceIndex != entry.existanceIndex || !qube.inUse()) return;

    for (const auto& [neighbor, facing] : Graph::GetQubeRelation6(qube, entry.sideVariationMask)) {
        if (!IsYetToBeReached(neighbor, qube)) continue;
        // Stamped before it is filled, the neighbour is weighed against this qube and no longer
        // counts as unreached.
        Stamp(*neighbor, qube.lastPropagation);
        const uint8_t onward = WithoutSide(FillQubePossibilities(*neighbor), facing);
        propagations.push_back(Propagation::Of(*neighbor, onward));
    }
    // The wave spared the side it came from, but removals during the collapse matter there too, so
    // the entry goes on with the full mask.
    entry.sideVariationMask = qube.sideVariationMask;
    toCollapse.push_back(entry);
    collapseNeedsSorting = true;
}

bool WaveFunctionCollapse::IsYetToBeReached(const Qube* neighbor, const Qube& from) {
    return neighbor && !neighbor->fullyCovered() &&
           neighbor->lastPropagation < from.lastPropagation;
}

}  // namespace Vellmark
