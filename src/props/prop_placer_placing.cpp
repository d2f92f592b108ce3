// From the placements of a qube's pieces to instances that show.
#include <algorithm>
#include <utility>

#include "core/pools.h"
#include "engine/base/log.h"
#include "engine/gfx/mesh_renderer.h"
#include "graph/qube.h"
#include "modules/module_builder.h"
#include "modules/module_container.h"
#include "modules/module_library.h"
#include "modules/module_math.h"
#include "props/prop.h"
#include "props/prop_modifiers.h"
#include "props/prop_node.h"
#include "props/prop_placer.h"
#include "props/prop_seams.h"
#include "props/prop_wire.h"
#include "props/xorshift_random.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Graphs::Qube;
using Props::PropNode;
using Props::PropWire;
using Props::PropWireAnchor;
using Qz::Utils::ListPool;
using Qz::Utils::PooledList;

// A part ranks just below its parent, unless its template puts it lower: by this much at most, and
// by this share of the parent's priority.
constexpr float kChildMargin = 0.1f;

// The sign is dropped in unsigned arithmetic: a hash of -2 gives the seed 2, and the lowest int32
// stays 0x80000000, where a signed negation would overflow.
XorshiftRandom GeneratorAt(float3 position) {
    const auto hash = static_cast<uint32_t>(XorshiftRandom::Hash(position));
    return XorshiftRandom(static_cast<int32_t>(hash) < 0 ? -hash : hash);
}

// An instance is never mirrored: a mirrored pose turns it to face the same way along x.
quaternion Heading(float3 zAxis, float3 yAxis, bool mirrored) {
    return LookRotation(mirrored ? zAxis : -zAxis, yAxis);
}

float3 AttachPoint(const PropWireAnchor& anchor) {
    return anchor.node().TransformPoint(anchor.connectPos);
}

}  // namespace

// One call of PlacePropsInQube.
class PropPlacer::QubeFurnisher {
public:
    QubeFurnisher(PropPlacer& placer, Qube& qube)
        : placer_(placer),
          library_(*placer.master->moduleLibrary),
          qube_(qube),
          random_(GeneratorAt(qube.node().position())) {}

    // Works in two passes. Place first sets up the props, hidden, and roots_ gathers the nodes
    // without parents. Only then are these checked, strongest first, so that a weaker one finds
    // the stronger already in the grid and yields at once, instead of showing and being hidden
    // again. Priorities 0.3, 0.9 and 0.6 are checked as 0.9, 0.6, 0.3.
    void Furnish() {
        const Graphs::ChildComponents<Graphs::ModuleContainer> containers(qube_.node());
        for (int piece = containers.size() - 1; piece >= 0; --piece) {
            if (std::exchange(containers[piece].hasProps, true)) continue;
            const std::span<const PropPlacement> placements = PlacementsOf(piece);
            for (auto i = placements.size(); i-- > 0;) Place(placements[i], piece);
        }
        std::ranges::sort(roots_, PropNode::IsWeaker);
        for (; !roots_.empty(); roots_.pop_back()) placer_.RecursiveCheck(*roots_.back());
    }

private:
    // What the parts of one placement share.
    struct Site {
        float4x4 pose;  // in the cell-centred space
        bool mirrored;
        int voxelType;
        float priority;
        const Node* root;
    };

    // Piece 0 is looked up among the modules and the others among the decor modules, so the same
    // index means different things in the two. On a mismatch the span is empty and the piece gets
    // no props.
    std::span<const PropPlacement> PlacementsOf(int piece) const {
        const auto& pieces = qube_.possibleModules;
        if (piece >= std::ssize(pieces)) {
            Log::Error("Container {} of a qube has no piece among its {}", piece, pieces.size());
            return {};
        }
        const uint16_t index = pieces[piece].orientedModule.moduleIndex;
        if (piece == 0) return library_.modules.at(index).propPlacements;
        if (index < library_.decorModules.size()) {
            return library_.decorModules[index].propPlacements;
        }
        Log::Error("{} {} {}", piece, index, pieces.size());
        return {};
    }

    void Place(const PropPlacement& placement, int piece) {
        const Prop& srcProp = *placement.prop;
        const float least = srcProp.node().Get<PropNode>().priority;
        // The range is 1 wide, and whatever falls below zero leaves the placement out: a template
        // priority of 0 with a prioAdd of -0.7 draws from -0.7 to 0.3.
        const float priority =
            random_.NextFloat(least + placement.prioAdd, (least + 1) + placement.prioAdd);
        if (priority < 0) return;

        const Orientation& orientation =
            ModuleMath::orientations[qube_.possibleModules[piece].orientedModule.orientation()];
        // The placement names a corner of the unturned piece, and the orientation tells which
        // corner of the cell that is. A negative corner means that none is named.
        const int voxelType =
            placement.corner < 0
                ? 0
                : qube_.cornerValues[orientation.cornerTransform1[placement.corner]];
        if (!srcProp.Suits(voxelType)) return;

        const float4x4 pose = orientation.matrix() * placement.GetMatrix();
        const std::optional<float3> zAxis = Props::BendAcrossSeams(qube_, piece, pose, library_);
        // Empty when the prop lies on a side or corner that another cell keeps. No instance has
        // been taken yet, so there is nothing to give back.
        if (!zAxis) return;

        Prop& prop = placer_.GetProp(srcProp, qube_.node().child(piece));
        const Site site{pose, Mirrors(pose), voxelType, priority, &prop.node()};
        // Moves from the space centred on 0 to the unit cell that GetTs is given: a coordinate of
        // -0.5 becomes 0.
        const float3 point = float3(pose[3]) + 0.5f;
        const float4 ts = ModuleBuilder::GetTs(point);
        prop.node().SetLocalPose(BendPoint(ts, point), quaternion(), glm::abs(LossyScale(pose)));
        prop.node().SetRotation(Heading(*zAxis, BendVector(ts, pose[1]), site.mirrored));
        SetUpParts(prop, site, random_);
    }

    float3 BendPoint(float4 ts, float3 point) const {
        return ModuleBuilder::MultiplyPoint(qube_.square(), ts, point);
    }

    float3 BendVector(float4 ts, float4 axis) const {
        return ModuleBuilder::MultiplyVector(qube_.square(), ts, float3(axis));
    }

    // Parents before children.
    void SetUpParts(const Prop& prop, const Site& site, XorshiftRandom& random) {
        // SetUpAnchor calls this method again for a wire while the walk is under way. So each call
        // works on its own tail of walk_, goes by index because the list may grow, and cuts the
        // tail off at the end.
        const size_t first = walk_.size();
        walk_.push_back(&prop.node());
        for (size_t next = first; next < walk_.size(); ++next) {
            Node& part = *walk_[next];
            Color(part, site.voxelType);
            // Comes before SetUpNode, which enters an anchor's boxes into the grid with the bounds
            // they have at that moment.
            Fit(part, site);
            Modify(part, random);
            PropNode* const node = part.TryGet<PropNode>();
            if (node && !SetUpNode(*node, site, random)) continue;
            for (Node& child : part.children()) walk_.push_back(&child);
        }
        walk_.resize(first);
    }

    // Without a colour it gets the template's own mesh back, and not that of its last place.
    void Color(const Node& part, int voxelType) const {
        if (!part.TryGet<Props::PropColoredMesh>()) return;
        MeshRenderer& renderer = part.Get<MeshRenderer>();
        const int color = voxelType < kPaletteColorCount ? voxelType : 0;
        renderer.SetMesh(placer_.GetMeshWithVoxelType(renderer.mesh(), color));
    }

    void Fit(Node& part, const Site& site) const {
        const auto* transformer = part.TryGet<Props::PropTransformer>();
        if (!transformer || !transformer->fitInSquare) return;
        // Takes the part's pose relative to the root and sets it in the unbent cell, so that it
        // can be bent at its own point rather than the root's.
        const float4x4 pose = site.pose * site.root->worldToLocal() * part.localToWorld();
        const float3 point = float3(pose[3]) + 0.5f;
        const float4 ts = ModuleBuilder::GetTs(point);
        part.SetPosition(BendPoint(ts, point) + qube_.node().position());
        part.SetRotation(Heading(BendVector(ts, pose[2]), BendVector(ts, pose[1]), site.mirrored));
    }

    void Modify(const Node& part, XorshiftRandom& random) {
        part.Collect<Props::IPropModifier>(modifiers_);
        for (; !modifiers_.empty(); modifiers_.pop_back()) {
            modifiers_.back()->Apply(*placer_.master, random);
        }
    }

    // False for a part that is left out this time, with all below it.
    bool SetUpNode(PropNode& node, const Site& site, XorshiftRandom& random) {
        node.turnedOn = false;
        node.node().SetActive(false);
        // RankBelowParents adds to this count, so it has to start from zero and not from the 1
        // that ReleaseNode leaves.
        node.hideCount = 0;
        if (node.parents().empty()) {
            node.priority = site.priority;
            roots_.push_back(&node);
        } else if (!RankBelowParents(node, random)) {
            return false;
        }
        if (auto* anchor = node.node().TryGet<PropWireAnchor>()) SetUpAnchor(*anchor, node, site);
        return true;
    }

    // On entry node.priority must still be the template's. A parent at 2 caps the range at 2 and
    // holds its start to 1.9 at most, so a template at 3 draws from 1.9 to 2, and one at 1.5 from
    // 1.5 to 2. For a parent at 0.5 the share decides, and the start is 0.45 at most.
    bool RankBelowParents(PropNode& node, XorshiftRandom& random) const {
        float low = node.priority, high = low + 1;
        for (const PropNode* parent : node.parents()) {
            const float above = parent->priority;
            low = std::min(low, std::max(above - kChildMargin, (1 - kChildMargin) * above));
            high = std::min(high, above);
            if (!parent->turnedOn) placer_.ChangeHideCount(node, true);
        }
        node.priority = random.NextFloat(low, high);
        // A parent that turns on takes off only its own count, so this extra one keeps the part
        // hidden even when all its parents show.
        if (node.priority < 0) placer_.ChangeHideCount(node, true);
        return node.priority >= 0;
    }

    // Whichever of two cells is furnished later strings the wire, and that depends on how the work
    // falls into frames. So a wire has a generator of its own, and leaves the cell's alone.
    void SetUpAnchor(PropWireAnchor& anchor, PropNode& node, const Site& site) {
        anchor.voxelType = static_cast<uint8_t>(site.voxelType);
        // An anchor enters the grid before it shows, and the links made on the way fill
        // node.anchors() for the loop below.
        placer_.AddColliderToDict(node);
        for (size_t i = 0; i < node.anchors().size(); ++i) {
            const Prop& wire = StringWire(anchor, node.anchors()[i]->node().Get<PropWireAnchor>());
            // The middle between the ends is the same whichever end came last, and so is the seed.
            XorshiftRandom random = GeneratorAt(wire.node().position());
            SetUpParts(wire, site, random);
        }
    }

    // Both ends must be parents before SetUpParts reaches the wire, or it would be taken for a
    // root. As their child it ranks no higher than the weaker end, and each end that is off adds
    // to its hide count.
    const Prop& StringWire(PropWireAnchor& newcomer, PropWireAnchor& other) const {
        const Prop& prop =
            placer_.GetProp(newcomer.srcWire->node().Get<Prop>(), *placer_.secondaryPropsContainer);
        PropWire& wire = prop.node().Get<PropWire>();
        wire.anchor0 = &newcomer;
        wire.anchor1 = &other;
        // The end with the lower x becomes anchor0. Only on equal x does the order depend on which
        // end is new.
        if (AttachPoint(newcomer).x > AttachPoint(other).x) std::swap(wire.anchor0, wire.anchor1);

        PropNode& wireNode = prop.node().Get<PropNode>();
        for (const PropWireAnchor* end : {&newcomer, &other}) {
            PropNode& endNode = end->node().Get<PropNode>();
            endNode.AddChild(wireNode);
            wireNode.AddParent(endNode);
        }
        for (PropWireAnchor* end : {wire.anchor0, wire.anchor1}) {
            end->propWires.push_back(&wire);
            wireNode.AddMotevee(*end->wireConnectorNode);
        }
        Shape(wire);
        return prop;
    }

    // Needs anchor0 and anchor1 in their final order, as the line looks from the first to the
    // second.
    void Shape(const PropWire& wire) const {
        const float3 from = AttachPoint(*wire.anchor0), to = AttachPoint(*wire.anchor1);
        Node& line = wire.node();
        line.SetPosition((from + to) / 2.0f);
        line.SetLocalRotation(LookRotation(to - from));
        if (auto* garland = line.TryGet<Props::PropWireFlagMesh>()) {
            garland->Setup(*placer_.master, wire, glm::distance(from, to));
        } else if (auto* laundry = line.TryGet<Props::PropWireItalianMesh>()) {
            laundry->Setup(*placer_.master, wire, glm::distance(from, to));
        }
    }

    PropPlacer& placer_;
    const Modules::ModuleLibrary& library_;
    Qube& qube_;
    // The placements draw from this one generator in turn, so one draw more or less changes all
    // that come after it.
    XorshiftRandom random_;
    PooledList<PropNode*> roots_ = ListPool<PropNode*>::Get();
    PooledList<Node*> walk_ = ListPool<Node*>::Get();
    PooledList<Props::IPropModifier*> modifiers_ = ListPool<Props::IPropModifier*>::Get();
};

void PropPlacer::PlacePropsInQube(Qube& qube) {
    if (!qube.possibleModules.empty()) QubeFurnisher(*this, qube).Furnish();
}

}  // namespace Vellmark
