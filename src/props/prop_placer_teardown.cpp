// Taking props down.
#include <utility>

#include "core/pools.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "modules/module_container.h"
#include "props/prop.h"
#include "props/prop_node.h"
#include "props/prop_placer.h"
#include "props/prop_wire.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Props::PropNode;
using Props::PropWire;
using Props::PropWireAnchor;
using Qz::Utils::ListPool;

// Children are matched by index, so an instance must keep the template's children first and in
// their order.
struct PartAndSource {
    Node* part;
    const Node* source;
};

}  // namespace

// Hides the props and sets them aside for IterateDeconstructProps to give back. Until then they
// stay registered in the grid, and the count raised here keeps them from showing again.
void PropPlacer::RemovePropsFromContainer(Graphs::ModuleContainer& moduleContainer) {
    if (!std::exchange(moduleContainer.hasProps, false)) return;
    const Node& container = moduleContainer.node();
    while (container.childCount() > 0) {
        PropNode* root = container.lastChild().TryGet<PropNode>();
        if (!root) break;
        ChangeHideCount(*root, true);
        RecursiveCheck(*root);
        root->node().SetParent(*deconstructionContainer, Keep::WorldPose);
    }
}

// Returns true whenever there was something to do, even if the container is empty by the end, so
// false comes one call later at the earliest.
bool PropPlacer::IterateDeconstructProps() {
    if (deconstructionContainer->childCount() == 0) return false;
    while (deconstructionContainer->childCount() > 0 && master->KeepGoing()) {
        ReturnProp(deconstructionContainer->lastChild().Get<Prop>());
    }
    return true;
}

// A part is hidden before its children are paired with the template's: while it grows, it has one
// child more.
void PropPlacer::ReturnProp(Prop& prop) {
    auto pairs = ListPool<PartAndSource>::Get();
    pairs.push_back({&prop.node(), &prop.srcProp->node()});
    for (size_t next = 0; next < pairs.size(); ++next) {
        // Taken as a copy, because the push_back below may move the list's contents.
        const auto [part, source] = pairs[next];
        if (PropNode* node = part->TryGet<PropNode>()) ReleaseNode(*node, *source);
        for (int i = 0; i < source->childCount(); ++i) {
            pairs.push_back({&part->child(i), &source->child(i)});
        }
    }

    auto modifiers = ListPool<Props::IPropModifier*>::Get();
    for (const auto [part, source] : pairs) {
        part->Collect<Props::IPropModifier>(modifiers);
        for (; !modifiers.empty(); modifiers.pop_back()) modifiers.back()->Reset(*master, *source);
    }
    prop.node().SetParent(PoolOf(*prop.srcProp));
}

// Readies the node for its next placement. The count goes up and the check runs first, as
// RemoveColliderFromDict needs a node that may no longer show.
void PropPlacer::ReleaseNode(PropNode& node, const Node& srcPart) {
    ChangeHideCount(node, true);
    RecursiveCheck(node);
    RemoveColliderFromDict(node);
    // Placements skip what lies below a part that drew no luck, so its count must not add up.
    node.hideCount = 1;
    node.hasBeenTurnedOn = false;
    if (const PropNode* source = srcPart.TryGet<PropNode>()) {
        // The last draw overwrote this value, and RankBelowParents starts from the template's the
        // next time.
        node.priority = source->priority;
        node.motivations = source->motivations;
    } else {
        Log::Error("The template of \"{}\" has no prop node there", node.node().name());
    }
    if (auto* anchor = node.node().TryGet<PropWireAnchor>()) TakeDownWires(*anchor);
}

// The wires are hidden already, with the anchor.
void PropPlacer::TakeDownWires(PropWireAnchor& anchor) {
    // Undoes StringWire at both ends. The wire leaves both lists before ReturnProp, so the far
    // anchor does not give it back a second time when it is released itself.
    while (!anchor.propWires.empty()) {
        PropWire& wire = *anchor.propWires.back();
        PropNode& wireNode = wire.node().Get<PropNode>();
        for (PropWireAnchor* end : {wire.anchor0, wire.anchor1}) {
            PropNode& endNode = end->node().Get<PropNode>();
            endNode.RemoveChild(wireNode);
            wireNode.RemoveParent(endNode);
            wireNode.RemoveMotevee(*end->wireConnectorNode);
            std::erase(end->propWires, &wire);
        }
        wire.anchor0 = wire.anchor1 = nullptr;
        ReturnProp(wire.node().Get<Prop>());
    }
}

// The wires from StringWire hang in this container and not in those of the cells, so one switch
// covers them all.
void PropPlacer::OnReset() {
    secondaryPropsContainer->SetActive(false);
}

void PropPlacer::OnDoneResetting() {
    secondaryPropsContainer->SetActive(true);
}

}  // namespace Vellmark
