/*
 * Keeps returned meshes on a stack and returned mesh objects as inactive children of its own node,
 * and makes new ones only when none is left. A loan must not be returned twice, or two borrowers
 * could share one mesh.
 */
#include "render/world_meshes.h"

#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"
#include "world/layer_master.h"

namespace Vellmark {

MeshPtr WorldMeshes::GetMesh() {
    if (meshStack.empty()) return std::make_shared<Mesh>();
    MeshPtr mesh = std::move(meshStack.back());
    meshStack.pop_back();
    return mesh;
}

MeshRenderer& WorldMeshes::GetMeshFilterOnly(Node& parent) {
    if (node().childCount() == 0) return parent.AddChild("Mesh").Add<MeshRenderer>();
    Node& object = node().lastChild();
    object.SetParent(parent);
    object.SetActive(true);
    return object.Get<MeshRenderer>();
}

MeshRenderer& WorldMeshes::GetMeshFilter(Node& parent) {
    MeshRenderer& mf = GetMeshFilterOnly(parent);
    mf.SetMesh(GetMesh());
    return mf;
}

void WorldMeshes::ReturnMesh(MeshPtr mesh) {
    // Cleared on return, so that GetMesh can hand it out as it is.
    mesh->Clear();
    meshStack.push_back(std::move(mesh));
}

void WorldMeshes::ReturnMeshFilterOnly(MeshRenderer& mf) {
    Node& object = mf.node();
    object.SetActive(false);
    object.SetLayer(LayerMaster::voxelLayer());
    object.SetParent(node());
    object.ResetLocalPose();
}

void WorldMeshes::ReturnMeshFilter(MeshRenderer& mf) {
    ReturnMeshFilterOnly(mf);
    if (!mf.mesh()) return;
    ReturnMesh(mf.mesh());
    // A parked object must let go of the mesh, which may be lent to another borrower next.
    mf.SetMesh(nullptr);
}

}  // namespace Vellmark
