// What the solver's two passes, for modules and for decors, do alike with a qube's candidates.
#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "graph/qube.h"
#include "modules/module_library.h"

namespace Vellmark {

using Candidate = Graphs::OrientedModuleSides;

// Sets of sides, a bit each.
inline constexpr uint8_t kAllSides = 0x3F;
inline constexpr uint8_t kVerticalSides = 0x0F;

constexpr bool HasSide(uint8_t sides, int side) {
    return sides >> side & 1;
}

constexpr uint8_t WithoutSide(uint8_t sides, int side) {
    return sides & ~(1 << side);
}

// The sides on which the two show different identifiers.
uint8_t DifferingSides(const SideProfile& a, const SideProfile& b);

inline bool AnyShows(std::span<const Candidate> candidates, int side, uint16_t id) {
    return std::ranges::any_of(candidates,
                               [&](const Candidate& each) { return each.sides.Get0(side) == id; });
}

inline bool AnyRequires(std::span<const Candidate> candidates, int side, uint16_t id) {
    return std::ranges::any_of(candidates,
                               [&](const Candidate& each) { return each.sides.Get1(side) == id; });
}

// Fills a qube's emptied list of candidates, cheapest first, from one of the library's lists.
//
// Neighbouring entries of that list with one side profile form a run. They fit or fail together, so
// only the first is tested and only the cheapest kept.
class CandidateFill {
public:
    CandidateFill(Graphs::Qube& qube, const Modules::ModuleLibrary& library);

    // Takes the list's next entry. Returns it, priced, when it starts a run and has to be tested.
    std::optional<Candidate> Offer(Modules::OrientedModule entry, const BaseModule& piece);
    // The entry just returned fits.
    void Accept(const Candidate& candidate);
    // The next entry starts a run, whatever its profile.
    void EndRun() { runProfile_.reset(); }

    // Adds to `variation` the sides on which this differs from the entry last accepted; before
    // there is one, the sides on which it is not open.
    void NoteVariation(const SideProfile& sides) {
        variation_ |= DifferingSides(sides, lastAccepted_);
    }
    uint8_t variation() const { return variation_; }

private:
    float Jitter(int place) const;
    int InsertionIndex(float cost) const;

    const Modules::ModuleLibrary& library_;
    std::vector<Candidate>& candidates_;
    float3 position_;
    int nextPlace_ = 0;
    std::optional<uint16_t> runProfile_;
    std::optional<int> runIndex_;  // where the run's candidate stands, if it was accepted
    SideProfile lastAccepted_;
    uint8_t variation_ = 0;
};

}  // namespace Vellmark
