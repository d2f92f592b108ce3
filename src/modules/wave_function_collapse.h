#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/component.h"
#include "graph/qube.h"

namespace Vellmark {

class WorldMaster;

// The solver: chooses for every changed qube a module whose sides fit its neighbours, and then the
// decors that go with it. It draws no random numbers, never backtracks and never takes a qube's
// last candidate, so it relies on a library in which some choice always fits.
//
// A changed qube refills its list of candidates. The change spreads across the sides on which the
// candidates differ. Then each qube that was reached collapses to its cheapest candidate, and every
// candidate that goes takes along those of the neighbours that needed it.
//
// A pass is a generation g, a multiple of 4. A qube's stamp, `lastPropagation`, tells how far it
// has come: g queued, g + 1 refilled, g + 2 collapsed, g + 3 decorated; 0 outside the pass. Queues
// are served from the end, and an entry that no longer matches its qube is dropped when it is met.
class WaveFunctionCollapse final : public UniqueComponent {
public:
    using Qube = Graphs::Qube;

    WorldMaster* master = nullptr;

    // Call before any block changes. Opens a generation, unless one is open and not yet started.
    // A pass that is under way is given up, and all that it touched joins the new one.
    void IteratePropagationCount();
    // The qube's corner values have changed.
    void QubeUpdated(Qube& qube);
    // The qube is about to go. `sideMask` names the sides on which it may have neighbours.
    void QubeRemoved(Qube& qube, uint8_t sideMask);

    // One step of the main pass, and of the decor pass after it. False when that pass is done.
    bool Iterate();
    bool IterateDecor();
    // Ends the generation.
    void ResetPropagationCounter();

    // Once a frame: shows every qube that has changed, if need be with a provisional module.
    void LaterUpdate();

    // The rank of a qube waiting with this stamp to collapse, or to have its decors settled. The
    // greatest goes first.
    using Precedence = std::tuple<uint16_t, float, float, uint8_t, int, float>;
    static Precedence GetPrecedence(const Qube& qube, uint16_t propagationIndex);

private:
    static constexpr int kStampsPerGeneration = 4;
    static constexpr int kRefilled = 1;

    struct Propagation {
        Qube* qube;
        uint16_t propagationIndex;  // the stamp it was made for
        uint32_t existanceIndex;
        uint8_t sideVariationMask;  // the sides across which the step acts

        // Made for the qube as it is now.
        static Propagation Of(Qube& qube, uint8_t sides = 0) {
            return {&qube, qube.lastPropagation, qube.existanceIndex, sides};
        }
        bool stale() const {
            return qube->lastPropagation != propagationIndex ||
                   qube->existanceIndex != existanceIndex;
        }
    };

    // No candidate beyond the qube's side `sideIndex` shows it the identifier `side` any more.
    struct LastRemovedStruct {
        Qube* qube;
        uint16_t side;
        int8_t sideIndex;
        uint16_t propagationIndex;  // the stamp of the qube that lost it
    };

    template <class Entry>
    bool ServeLast(std::vector<Entry>& queue, void (WaveFunctionCollapse::*service)(Entry)) {
        if (queue.empty()) return false;
        const Entry entry = queue.back();
        queue.pop_back();
        (this->*service)(entry);
        return true;
    }

    void Stamp(Qube& qube, int stamp);
    void AbandonPass();
    static bool IsYetToBeReached(const Qube* neighbor, const Qube& from);

    void ServeUpdate(Propagation entry);
    // Returns the sides across which the change has to spread.
    uint8_t RefillChangedQube(Qube& qube);
    void ServeRemoveNeighbor(Propagation entry);
    void ServePropagation(Propagation entry);

    // Returns the qube's new `sideVariationMask`.
    uint8_t FillQubePossibilities(Qube& qube);
    void ValidateOppositeModules(const Qube& qube, const Qube::Relation6& relations);
    void ServeLastRemoval(LastRemovedStruct entry);
    // True when a neighbour has to be pruned because of it.
    bool RemovePossibleModule(Qube& qube, int index, const Qube::Relation6& relations);

    void MaybeSort(std::vector<Propagation>& queue);
    bool IterateCollapse();
    void Narrow(Qube& qube, uint8_t sides);
    void MaybeQueueQubeForRebuilding(Qube& qube);
    const Graphs::OrientedModuleSides& CandidateToShow(const Qube& qube) const;

    void ServeDecorUpdate(Propagation entry);
    void ServeLastDecorRemoval(LastRemovedStruct entry);
    void ServeDecorPropagation(Propagation entry);
    void RemoveOverlappingDecors(Propagation entry);
    void BuildDecors(Propagation entry);
    // Returns the qube's new `decorSideVariationMask`.
    uint8_t FillDecorPossibilities(Qube& qube);
    void ValidateOppositeDecors(const Qube& qube, const Qube::Relation6& relations);
    void RemovePossibleDecor(Qube& qube, int index, const Qube::Relation6& relations);

    uint16_t propagationCounter = 0;
    uint16_t lastStartedPropagation = 0;

    std::vector<Propagation> updates, removeNeighbors, propagations, toCollapse;
    std::vector<Propagation> decorUpdates, decorPropagations, decorToCollapse, decorToBuild;
    std::vector<LastRemovedStruct> lastRemovals, lastDecorRemovals;
    bool collapseNeedsSorting = false;

    std::vector<Qube*> qubesToRebuild;
    // Every qube with a stamp, so that a small edit need not walk a large town to clear them.
    std::vector<Qube*> stamped_;
};

}  // namespace Vellmark
