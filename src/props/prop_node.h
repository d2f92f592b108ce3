#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Vellmark {
class PropPlacer;
}

namespace Vellmark::Props {

class IPropEnabled;

// A prop, or a part of one, that is shown and hidden as a whole. It shows while nothing hides it
// and something motivates it; PropPlacer::RecursiveCheck sees to that.
class PropNode final : public Component {
public:
    using Nodes = std::span<PropNode* const>;

    // Of two that overlap, the higher shows. Each placement draws its own from the template's value
    // up to 1 more, and shows nothing for a negative one: a root of -0.7 has a chance of 0.3.
    float priority = 0;
    bool turnedOn = false;
    bool inDict = false;  // its boxes are in the collision grid
    bool hasBeenTurnedOn = false;
    // Stronger overlaps that show, parents that do not, and the placer's own reasons.
    uint8_t hideCount = 0;
    // A template sets 0 for a part that waits for a motivator.
    uint8_t motivations = 1;

    bool mayShow() const { return hideCount == 0 && motivations > 0; }

    // Each is valid until the node's relations change.
    Nodes parents() const { return Of(kParents); }
    Nodes children() const { return Of(kChildren); }
    Nodes overlaps() const { return Of(kOverlaps); }  // by ascending priority
    Nodes motevees() const { return Of(kMotevees); }  // those that it motivates while it shows
    Nodes anchors() const { return Of(kAnchors); }    // the wire anchors that it faces
    // The overlaps that it hides while it shows.
    Nodes weakerOverlaps() const;
    bool IsRelatedTo(const PropNode& node) const;

    void AddParent(PropNode& node) { Append(kParents, node); }
    void AddChild(PropNode& node) { Append(kChildren, node); }
    void InserOverlap(PropNode& node);
    void AddMotevee(PropNode& node) { Append(kMotevees, node); }
    void AddAnchor(PropNode& node) { Append(kAnchors, node); }

    void RemoveParent(const PropNode& node) { Remove(kParents, node); }
    void RemoveChild(const PropNode& node) { Remove(kChildren, node); }
    void RemoveOverlap(const PropNode& node) { Remove(kOverlaps, node); }
    void RemoveMotevee(const PropNode& node) { Remove(kMotevees, node); }
    void RemoveAnchor(const PropNode& node) { Remove(kAnchors, node); }

    void SortChildren();

    static bool IsWeaker(const PropNode* a, const PropNode* b) { return a->priority < b->priority; }

private:
    friend class Vellmark::PropPlacer;

    enum Segment { kParents, kChildren, kOverlaps, kMotevees, kAnchors, kSegmentCount };

    int StartOf(Segment segment) const;
    Nodes Of(Segment segment) const {
        return Nodes(relations).subspan(StartOf(segment), counts_[segment]);
    }
    void Insert(Segment segment, int index, PropNode& node);
    void Append(Segment segment, PropNode& node) { Insert(segment, counts_[segment], node); }
    void Remove(Segment segment, const PropNode& node);

    // One list for all five kinds, since most nodes have few relations or none.
    std::array<uint16_t, kSegmentCount> counts_{};
    std::vector<PropNode*> relations;
    IPropEnabled* listener_ = nullptr;
};

}  // namespace Vellmark::Props
