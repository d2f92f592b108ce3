/*
 * Checks the props of a world against the rules for what may show, and lists the props that do.
 * Each PropNode is first compared with its own counts and flags; then the placer's grid of boxes
 * is checked cell by cell for stale entries, wrong order and shown props that overlap. A last
 * check, for a cleared world, wants the props back in the pool, the grid empty and no landings
 * counted.
 */
#include "support/placed_props.h"

#include <algorithm>
#include <set>

#include "core/intersections.h"
#include "engine/scene/node.h"
#include "life/bird_flock.h"
#include "life/butterfly_flock.h"
#include "props/prop.h"
#include "props/prop_collider.h"
#include "props/prop_node.h"
#include "props/prop_placer.h"
#include "world/world_master.h"

namespace {

using namespace Vellmark;
using Props::PropCollider;
using Props::PropNode;
using testing::AssertionFailure;
using testing::AssertionSuccess;

template <class T>
std::vector<T*> All(const WorldMaster& world) {
    std::vector<T*> found;
    world.node().CollectInChildren(found);
    return found;
}

// Recounts from scratch what hideCount should hold. A tie in priority hides neither prop: at
// priority 2, with one parent off and shown overlaps at 5 and 2, the result is 2.
int ReasonsToHide(const PropNode& node) {
    int reasons = node.priority < 0;
    for (const PropNode* parent : node.parents()) reasons += !parent->turnedOn;
    for (const PropNode* other : node.overlaps()) {
        reasons += other->turnedOn && other->priority > node.priority;
    }
    return reasons;
}

// Null when nothing is wrong.
const char* FaultOf(const PropNode& node, bool pooled) {
    if (node.turnedOn != node.mayShow()) return "does not show as its counts say";
    if (node.turnedOn != node.node().activeInHierarchy()) return "is not active as it shows";
    // The rules above hold for pooled nodes too; those below make sense only for placed ones.
    if (pooled) return node.inDict || node.turnedOn ? "is in use in its pool" : nullptr;
    // Transforming a point off the origin brings in rotation and scale as well as position, so a
    // NaN or infinity in any of them shows.
    if (!std::isfinite(LengthSquared(node.node().TransformPoint(float3(1))))) return "is nowhere";
    if (node.inDict && node.hideCount != ReasonsToHide(node)) return "has a wrong hide count";
    // Something still wants this prop and nothing hides it, so it should have been in the
    // dictionary.
    if (!node.inDict && ReasonsToHide(node) == 0 && node.motivations > 0) return "was forgotten";
    return nullptr;
}

// Not symmetric: the Anchor exception looks at the first box alone, and the caller passes the one
// later in the cell's order. Boxes within one another's nodes may overlap. The exact box test
// comes last, after the cheaper ones.
bool Clash(const PropCollider& a, const PropCollider& b) {
    return a.propNode().turnedOn && b.propNode().turnedOn &&
           a.layer != PropCollider::Layer::Anchor && PropCollider::Collides(a.layer, b.layer) &&
           a.worldBounds.Intersects(b.worldBounds) && !a.node().IsWithin(b.node()) &&
           !b.node().IsWithin(a.node()) &&
           Qz::Utils::Intersections::OrientedBoxOrientedBox(a.GetMatrix(), b.GetMatrix());
}

testing::AssertionResult IsGridSound(const WorldMaster& world) {
    std::set<const PropCollider*> listed, registered;
    for (const auto& [cell, entries] : world.propPlacer->colliderDict) {
        std::vector<const PropCollider*> boxes;
        for (const auto& entry : entries) {
            boxes.push_back(entry.box);
            // An entry carries its own bounds, priority and layer, which must be renewed whenever
            // the box's change.
            if (entry.bounds() != entry.box->worldBounds ||
                entry.priority != entry.box->propNode().priority ||
                entry.layer != entry.box->layer) {
                return AssertionFailure()
                       << "What is listed of " << entry.box->node().name() << " is not its own";
            }
        }
        const auto priority = [](const PropCollider* box) { return box->propNode().priority; };
        // Priorities ascend within a cell, ties allowed, and a cell must be erased along with its
        // last entry.
        if (boxes.empty() || !std::ranges::is_sorted(boxes, {}, priority)) {
            return AssertionFailure() << "A cell's list is empty or out of order";
        }
        // A box may be listed in several cells; the set counts it once.
        listed.insert(boxes.begin(), boxes.end());
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = 0; b < a; ++b) {
                if (!Clash(*boxes[a], *boxes[b])) continue;
                return AssertionFailure() << boxes[a]->node().name() << " and "
                                          << boxes[b]->node().name() << " both show";
            }
        }
    }
    // Compares both ways: a prop in the dictionary must have all its boxes listed, and no other
    // box may be.
    for (const PropCollider* box : All<PropCollider>(world)) {
        if (box->node().Get<PropNode>().inDict) registered.insert(box);
    }
    if (listed == registered) return AssertionSuccess();
    return AssertionFailure() << listed.size() << " boxes are listed, of " << registered.size();
}

}  // namespace

std::vector<Node*> ShownProps(const WorldMaster& world, std::string_view name) {
    std::vector<Node*> shown;
    for (const PropNode* node : All<PropNode>(world)) {
        if (node->turnedOn && node->node().name() == name) shown.push_back(&node->node());
    }
    return shown;
}

testing::AssertionResult ArePropsSound(const WorldMaster& world) {
    // Nodes come before the grid because the grid check relies on their turnedOn and inDict flags.
    for (const PropNode* node : All<PropNode>(world)) {
        const bool pooled = node->node().IsWithin(*world.propPlacer->propPoolContainer);
        if (const char* fault = FaultOf(*node, pooled)) {
            return AssertionFailure() << node->node().name() << " " << fault;
        }
    }
    return IsGridSound(world);
}

testing::AssertionResult AreAllPropsPutAway(const WorldMaster& world) {
    for (const Prop* prop : All<Prop>(world)) {
        if (prop->node().IsWithin(*world.propPlacer->propPoolContainer)) continue;
        return AssertionFailure() << prop->node().name() << " is not in its pool";
    }
    // Wants no cells at all, so even one with an empty list would fail.
    if (!world.propPlacer->colliderDict.empty()) return AssertionFailure() << "Boxes are left";
    if (world.flock->birdLandingCount != 0 || world.butterflyFlock->landingCount != 0) {
        return AssertionFailure() << "Landings are left";
    }
    return AssertionSuccess();
}
