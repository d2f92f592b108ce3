// The collision grid, and the links between nodes that meet in it.
#include <algorithm>
#include <utility>

#include "core/intersections.h"
#include "core/pools.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "props/prop_collider.h"
#include "props/prop_node.h"
#include "props/prop_placer.h"
#include "props/prop_wire.h"

namespace Vellmark {
namespace {

using Props::PropCollider;
using Props::PropNode;
using Qz::Utils::Intersections::OrientedBoxOrientedBox;

// Cosines: of the angle between an anchor's wall and the wire, and between the two walls.
constexpr float kLeastWireSquareness = 0.3f;
// The cosine of 60 degrees is 0.5, so the walls may stand up to 60 degrees off from facing each
// other squarely.
constexpr float kLeastOpposition = 0.5f;

// EnterIntoCell puts each box in front of those its node entered before, so this backwards list
// leaves a node's boxes in a cell in the order of Collect.
Qz::Utils::PooledList<PropCollider*> BoxesOf(const PropNode& node) {
    auto boxes = Qz::Utils::ListPool<PropCollider*>::Get();
    node.node().Collect<PropCollider>(boxes);
    std::ranges::reverse(boxes);
    return boxes;
}

template <class Visit>
void ForEachCell(const Bounds& bounds, const float4x4& box, Visit visit) {
    // The upper border is left out: scaled bounds from 1.2 to 3.0 give first 1 and last 2, so a
    // box that only touches the border at 3 does not enter cell 3.
    const int3 first(glm::floor(bounds.min * PropPlacer::chunkInvSize));
    const int3 last = int3(glm::ceil(bounds.max * PropPlacer::chunkInvSize)) - 1;
    // A box that crosses the borders of one axis at most is in every cell of its bounds.
    const bool inAll = (first.x < last.x) + (first.y < last.y) + (first.z < last.z) <= 1;
    for (int3 cell = first; cell.z <= last.z; ++cell.z) {
        for (cell.y = first.y; cell.y <= last.y; ++cell.y) {
            for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
                // Bounds that spread along two or more axes can include cells that a slanted box
                // misses, and those need the exact test.
                if (inAll || OrientedBoxOrientedBox(box, PropPlacer::GetChunkMatrix(cell))) {
                    visit(cell);
                }
            }
        }
    }
}

// Each right axis must point away from the other anchor. With a at x = 0 and its right axis along
// -x, and b at x = 4 with its own along +x, across is +x and all three products are 1.
bool AnchorsFace(const Node& a, const Node& b) {
    const auto* anchorA = a.TryGet<Props::PropWireAnchor>();
    const auto* anchorB = b.TryGet<Props::PropWireAnchor>();
    if (!anchorA || !anchorB || anchorA->srcWire != anchorB->srcWire) return false;
    const float3 across = Normalized(b.position() - a.position());
    const float3 intoA = a.right(), intoB = b.right();
    return -glm::dot(across, intoA) >= kLeastWireSquareness &&
           glm::dot(across, intoB) >= kLeastWireSquareness &&
           -glm::dot(intoA, intoB) >= kLeastOpposition;
}

}  // namespace

float4x4 PropPlacer::GetChunkMatrix(int3 cell) {
    return Translation(float3(cell) * chunkSize + chunkHalfSize);
}

void PropPlacer::AddColliderToDict(PropNode& node0) {
    node0.inDict = true;
    for (PropCollider* box : BoxesOf(node0)) {
        box->propNode_ = &node0;
        box->CalculateWorldBounds();
        ForEachCell(box->worldBounds, box->worldBox_,
                    [&](int3 cell) { EnterIntoCell(*box, cell); });
    }
}

// Links come first, so the box does not meet itself in this cell. The entry then goes into a list
// sorted by rising priority. It holds copies of the bounds, layer and priority, so the loop
// follows the box pointer only for likely pairs.
void PropPlacer::EnterIntoCell(PropCollider& box, int3 cell) {
    std::vector<ColliderEntry>& list = colliderDict[cell];
    const uint8_t met = PropCollider::LayersMet(box.layer);
    for (const ColliderEntry& other : list) {
        if (PropCollider::IsAmong(other.layer, met) && other.Meets(box.worldBounds)) {
            LinkIfMeeting(box, *other.box);
        }
    }
    const PropNode& node = box.propNode();
    const auto place = std::ranges::partition_point(
        list, [&](const ColliderEntry& other) { return other.priority < node.priority; });
    // Among equals a newcomer goes behind other nodes but in front of its own boxes: 0.5 entering
    // 0.2, 0.5, 0.9 lands just before 0.9 if the listed 0.5 belongs to another node.
    const auto goesAfter = [&](const ColliderEntry& other) {
        return other.priority > node.priority || &other.box->propNode() == &node;
    };
    const Bounds& bounds = box.worldBounds;
    list.insert(std::find_if(place, list.end(), goesAfter),
                {.min = {bounds.min.x, bounds.min.y, bounds.min.z},
                 .max = {bounds.max.x, bounds.max.y, bounds.max.z},
                 .priority = node.priority,
                 .layer = box.layer,
                 .box = &box});
}

// The newcomer yields at once. A weaker node that shows is hidden when the newcomer turns on.
void PropPlacer::LinkIfMeeting(const PropCollider& newcomer, const PropCollider& other) {
    if (!PropCollider::Collides(newcomer.layer, other.layer)) return;
    PropNode& a = newcomer.propNode();
    PropNode& b = other.propNode();
    // The same pair can come up again through another shared cell or other boxes. For related
    // nodes all that follows is skipped, the hide count included.
    if (a.IsRelatedTo(b)) return;
    const bool anchors = newcomer.layer == PropCollider::Layer::Anchor;
    if (anchors && !AnchorsFace(a.node(), b.node())) return;
    if (!OrientedBoxOrientedBox(newcomer.worldBox_, other.worldBox_)) return;
    if (a.node().IsWithin(b.node()) || b.node().IsWithin(a.node())) return;

    if (anchors) {
        a.AddAnchor(b);
        b.AddAnchor(a);
    } else {
        a.InserOverlap(b);
        b.InserOverlap(a);
        // On equal priority the newcomer yields too. A hidden b adds nothing now, as TurnOn raises
        // the counts of its weaker overlaps when it shows.
        if (b.turnedOn && b.priority >= a.priority) ChangeHideCount(a, true);
    }
}

// The node must have been hidden beforehand, since RecursiveCheck would put one that may show
// straight back into the grid. The links are cut after that check, because TurnOff needs them to
// lower the counts of weaker overlaps.
void PropPlacer::RemoveColliderFromDict(PropNode& node0) {
    if (!std::exchange(node0.inDict, false)) return;
    for (const PropCollider* box : BoxesOf(node0)) {
        ForEachCell(box->worldBounds, box->worldBox_,
                    [&](int3 cell) { RemoveFromCell(*box, cell); });
    }
    RecursiveCheck(node0);
    while (!node0.anchors().empty()) {
        PropNode& other = *node0.anchors().back();
        other.RemoveAnchor(node0);
        node0.RemoveAnchor(other);
    }
    while (!node0.overlaps().empty()) {
        PropNode& other = *node0.overlaps().back();
        other.RemoveOverlap(node0);
        node0.RemoveOverlap(other);
    }
}

// A box is listed once in each of its cells: it is entered when its node is first registered and
// taken out when the node leaves, always with the bounds that it had then.
void PropPlacer::RemoveFromCell(const PropCollider& box, int3 cell) {
    if (const auto entry = colliderDict.find(cell); entry != colliderDict.end()) {
        std::vector<ColliderEntry>& list = entry->second;
        if (const auto listed = std::ranges::find(list, &box, &ColliderEntry::box);
            listed != list.end()) {
            list.erase(listed);
            // An emptied cell leaves the dictionary, and the reference to its list must not be
            // used after that.
            if (list.empty()) colliderDict.erase(entry);
            return;
        }
    }
    Log::Error("Prop Collider not int dict int3({}, {}, {}) {}", cell.x, cell.y, cell.z,
               box.node().name());
}

}  // namespace Vellmark
