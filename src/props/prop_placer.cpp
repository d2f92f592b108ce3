// Instances, their pools and their colours.
#include "props/prop_placer.h"

#include "core/pools.h"
#include "core/scene_functions.h"
#include "engine/gfx/mesh_renderer.h"
#include "graph/voxel_type.h"
#include "props/prop.h"
#include "props/prop_mesh_animator.h"
#include "props/prop_node.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Props::PropMeshReference;
using Props::PropNode;

PropMeshReference& MeshReferenceOf(const PropNode& owner, WorldMaster* master) {
    // Several renderers can share one owner, so an existing reference is reused.
    if (auto* reference = owner.node().TryGet<PropMeshReference>()) return *reference;
    PropMeshReference& reference = owner.node().Add<PropMeshReference>();
    reference.SetEnabled(false);
    reference.worldMaster = master;
    return reference;
}

}  // namespace

void PropPlacer::OnEnable() {
    propPools.clear();
    // Relies on the pools standing in the order of srcProps, which is why PoolOf extends both
    // together.
    for (int i = 0; i < std::ssize(srcProps); ++i) {
        if (!propPools.emplace(srcProps[i], &propPoolContainer->child(i)).second) {
            throw std::logic_error("A prop template is listed twice");
        }
    }

    colliderDict.clear();
    auto nodes = Qz::Utils::ListPool<PropNode*>::Get();
    master->node().CollectInChildren<PropNode>(nodes);
    for (auto i = nodes.size(); i-- > 0;) {
        if (nodes[i]->inDict) AddColliderToDict(*nodes[i]);
    }
}

Node& PropPlacer::PoolOf(const Prop& srcProp) {
    // An unknown template gets a null slot here, and the reference lets the new pool be written
    // straight into the map.
    Node*& pool = propPools[&srcProp];
    if (!pool) {
        pool = &Qz::Utils::SceneFunctions::GetNewSceneObject({}, *propPoolContainer);
        srcProps.push_back(&srcProp);
    }
    return *pool;
}

Prop& PropPlacer::GetProp(const Prop& srcProp, Node& parent) {
    const Node& pool = PoolOf(srcProp);
    if (pool.childCount() > 0) {
        Node& instance = pool.lastChild();
        instance.SetParent(parent);
        return instance.Get<Prop>();
    }
    Prop& prop = Instantiate(srcProp, parent);
    prop.srcProp = &srcProp;
    // Done once per instance. Links and mesh references stay with it in the pool, and a second run
    // would add them twice.
    RecursivePropNodeSetup(nullptr, prop.node());
    return prop;
}

void PropPlacer::RecursivePropNodeSetup(PropNode* parentNode, Node& part) {
    PropNode* const own = part.TryGet<PropNode>();
    if (own && parentNode) {
        parentNode->AddChild(*own);
        own->AddParent(*parentNode);
    }
    // A part without a PropNode passes its nearest ancestor's on, so its mesh is shown and hidden
    // with that one.
    PropNode* const owner = own ? own : parentNode;
    MeshRenderer* const renderer = part.TryGet<MeshRenderer>();
    if (owner && renderer && renderer->mesh()) {
        MeshReferenceOf(*owner, master).myMfs.push_back(renderer);
    }
    for (int i = part.childCount() - 1; i >= 0; --i) RecursivePropNodeSetup(owner, part.child(i));
    // Looked up last, so that a PropMeshReference added above can be found.
    if (own) own->listener_ = part.TryGet<Props::IPropEnabled>();
}

// The whole part of u names the block type.
const MeshPtr& PropPlacer::GetMeshWithVoxelType(const MeshPtr& srcMesh, int voxelType) {
    // Variants are keys too, so one of them leads to its own group: start 30 and type 4 give index
    // 34.
    const auto known = groupStarts_.find(srcMesh.get());
    if (known != groupStarts_.end()) return materialMeshes.at(known->second + voxelType);

    const int start = static_cast<int>(materialMeshes.size());
    MeshData shifted = srcMesh->data();
    for (int type = 0; type < kPaletteColorCount; ++type) {
        // Type 0 is the source itself. The shift grows after each round, so u = 0.3 becomes 2.3
        // for type 2.
        materialMeshes.push_back(type == 0 ? srcMesh : std::make_shared<Mesh>(shifted));
        groupStarts_.emplace(materialMeshes.back().get(), start);
        for (float2& uv : shifted.uv0) uv.x += 1;
    }
    // The reference points into the vector and holds only until another group is added.
    return materialMeshes.at(start + voxelType);
}

}  // namespace Vellmark
