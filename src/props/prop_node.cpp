/*
 * Keeps all of a node's relations in one list, cut into consecutive segments whose lengths stand
 * in counts_. Insert and Remove change list and count together, as the start of a later segment is
 * summed from the counts.
 */
#include "props/prop_node.h"

#include <algorithm>
#include <numeric>

#include "core/extra_math.h"

namespace Vellmark::Props {

PropNode::Nodes PropNode::weakerOverlaps() const {
    const Nodes all = overlaps();
    // Equal priorities are left out: at 0.5 among 0.2, 0.5 and 0.9, only the first is weaker.
    return {all.begin(), std::lower_bound(all.begin(), all.end(), this, IsWeaker)};
}

bool PropNode::IsRelatedTo(const PropNode& node) const {
    return std::ranges::find(relations, &node) != relations.end();
}

void PropNode::InserOverlap(PropNode& node) {
    const int found =
        Qz::Utils::ExtraMath::BinarySearch(overlaps(), node.priority, &PropNode::priority);
    Insert(kOverlaps, found < 0 ? ~found : found, node);
}

// By insertion: there are only a few, and equal ones keep their order.
void PropNode::SortChildren() {
    const auto first = relations.begin() + StartOf(kChildren);
    for (auto next = first; next != first + counts_[kChildren]; ++next) {
        std::rotate(std::upper_bound(first, next, *next, IsWeaker), next, next + 1);
    }
}

int PropNode::StartOf(Segment segment) const {
    // Counts of 1, 2 and 3 put the overlaps at 3.
    return std::accumulate(counts_.begin(), counts_.begin() + segment, 0);
}

void PropNode::Insert(Segment segment, int index, PropNode& node) {
    relations.insert(relations.begin() + StartOf(segment) + index, &node);
    ++counts_[segment];
}

void PropNode::Remove(Segment segment, const PropNode& node) {
    const auto first = relations.begin() + StartOf(segment), last = first + counts_[segment];
    const auto found = std::find(first, last, &node);
    // Removing a node that is not there changes nothing.
    if (found == last) return;
    relations.erase(found);
    --counts_[segment];
}

}  // namespace Vellmark::Props
