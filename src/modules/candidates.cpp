#include "modules/candidates.h"

#include <cmath>

namespace Vellmark {

uint8_t DifferingSides(const SideProfile& a, const SideProfile& b) {
    uint8_t sides = 0;
    for (int side = 0; side < SideProfile::kSideCount; ++side) {
        sides |= (a.Get0(side) != b.Get0(side)) << side;
    }
    return sides;
}

CandidateFill::CandidateFill(Graphs::Qube& qube, const Modules::ModuleLibrary& library)
    : library_(library), candidates_(qube.possibleModules), position_(qube.node().position()) {
    candidates_.clear();
}

std::optional<Candidate> CandidateFill::Offer(Modules::OrientedModule entry,
                                              const BaseModule& piece) {
    const uint16_t profile = piece.profileIndexes[entry.orientation()];
    const Candidate candidate{library_.sideLookups.at(profile), entry,
                              Jitter(nextPlace_++) + piece.cost};
    if (profile != runProfile_) {
        runProfile_ = profile;
        runIndex_.reset();
        return candidate;
    }
    // It keeps the place of the one it replaces, so the list may fall out of order.
    if (runIndex_ && candidate.cost < candidates_[*runIndex_].cost) {
        candidates_[*runIndex_] = candidate;
    }
    return std::nullopt;
}

void CandidateFill::Accept(const Candidate& candidate) {
    runIndex_ = InsertionIndex(candidate.cost);
    candidates_.insert(candidates_.begin() + *runIndex_, candidate);
    lastAccepted_ = candidate.sides;
}

// A fraction that decides between pieces of equal cost: varied, but the same whenever this cell is
// solved.
float CandidateFill::Jitter(int place) const {
    const float sum = static_cast<float>(place) + position_.x + position_.z + position_.y;
    const float scrambled = std::abs(sum * kPi * 17);
    return scrambled - std::floor(scrambled);
}

// Not std::lower_bound, which may only be used on a list that is in order.
int CandidateFill::InsertionIndex(float cost) const {
    int low = 0;
    for (int high = static_cast<int>(candidates_.size()) - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        if (candidates_[middle].cost == cost) return middle;
        if (candidates_[middle].cost < cost) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace Vellmark
