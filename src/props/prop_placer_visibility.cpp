// Which nodes show.
#include <algorithm>
#include <iterator>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "props/prop_interfaces.h"
#include "props/prop_node.h"
#include "props/prop_placer.h"

namespace Vellmark {

using Props::PropNode;

void PropPlacer::ChangeHideCount(PropNode& node, bool add) {
    node.hideCount += add ? 1 : -1;
    if (node.hideCount == UINT8_MAX) Log::Error("node.hideCount = 255 {}", node.node().name());
}

bool PropPlacer::RecursiveCheck(PropNode& node0) {
    if (node0.mayShow()) {
        // It may find a stronger node in its place.
        if (!node0.inDict) AddColliderToDict(node0);
        if (node0.mayShow() && !node0.turnedOn) TurnOn(node0);
    } else if (node0.turnedOn) {
        TurnOff(node0);
    }
    return node0.turnedOn;
}

void PropPlacer::TurnOn(PropNode& node) {
    node.turnedOn = true;
    node.node().SetActive(true);
    if (!node.hasBeenTurnedOn) {
        node.SortChildren();
        node.hasBeenTurnedOn = true;
        if (node.listener_) node.listener_->OnFirstTurnedOn(*master);
    }
    if (node.listener_) node.listener_->OnTurnedOn(*master);

    for (PropNode* weaker : node.weakerOverlaps()) ChangeHideCount(*weaker, true);
    for (PropNode* child : node.children()) ChangeHideCount(*child, false);
    for (PropNode* motevee : node.motevees()) ++motevee->motivations;
    Propagate(node);
}

// The object stays active until last, so that the parts below can leave shrinking copies.
void PropPlacer::TurnOff(PropNode& node) {
    node.turnedOn = false;
    if (node.listener_) node.listener_->OnTurnedOff(*master);

    for (PropNode* weaker : node.weakerOverlaps()) ChangeHideCount(*weaker, false);
    for (PropNode* child : node.children()) ChangeHideCount(*child, true);
    for (PropNode* motevee : node.motevees()) --motevee->motivations;
    Propagate(node);
    if (!node.turnedOn) node.node().SetActive(false);
}

// Checks the overlaps, then the children, then the motevees. The weakest give way first, and the
// strongest come back first. They are noted beforehand, because a node that shows for the first
// time on the way may add itself to these relations.
void PropPlacer::Propagate(const PropNode& node) {
    const size_t others = unchecked_.size();
    const auto onto = std::back_inserter(unchecked_);
    std::ranges::copy(node.motevees(), onto);
    std::ranges::copy(node.children(), onto);
    if (node.turnedOn) {
        std::ranges::reverse_copy(node.weakerOverlaps(), onto);
    } else {
        std::ranges::copy(node.weakerOverlaps(), onto);
    }
    while (unchecked_.size() > others) {
        PropNode& next = *unchecked_.back();
        unchecked_.pop_back();
        RecursiveCheck(next);
    }
}

}  // namespace Vellmark
