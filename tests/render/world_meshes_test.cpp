/*
 * Checks that WorldMeshes lends the same renderer and mesh again after a return, cleared of their
 * last use, while a mesh that an object merely showed is neither lent on nor emptied.
 */
#include "render/world_meshes.h"

#include "engine/gfx/mesh_renderer.h"
#include "support/test_engine.h"

namespace Vellmark {
namespace {

struct WorldMeshesTest : testing::Test, TestEngine {
    WorldMeshes& pool = root().AddChild().Add<WorldMeshes>();
    Node& borrower = root().AddChild();
};

TEST_F(WorldMeshesTest, LendsWhatCameBackAsGoodAsNew) {
    MeshRenderer& first = pool.GetMeshFilter(borrower);
    const MeshPtr mesh = first.mesh();
    mesh->Edit().positions = {kUp};
    // The vertex and this pose differ from a fresh object's, so the checks after the second loan
    // prove a real reset.
    first.node().SetLocalPose(kUp, EulerRotation({0, 90, 0}), float3(2));
    pool.ReturnMeshFilter(first);
    EXPECT_EQ(borrower.childCount(), 0);
    EXPECT_FALSE(first.running());

    MeshRenderer& second = pool.GetMeshFilter(borrower);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.mesh(), mesh);
    EXPECT_EQ(mesh->data().vertexCount(), 0);
    EXPECT_TRUE(second.running());
    EXPECT_EQ(second.node().localToWorld(), float4x4(1));
}

TEST_F(WorldMeshesTest, LeavesAloneAMeshThatTheObjectOnlyShowed) {
    const MeshPtr mesh = pool.GetMesh();
    mesh->Edit().positions = {kUp};
    MeshRenderer& object = pool.GetMeshFilterOnly(borrower);
    object.SetMesh(mesh);
    pool.ReturnMeshFilterOnly(object);
    // Had the return taken the mesh along with its object, this loan could hand it to a second
    // user.
    EXPECT_NE(pool.GetMeshFilter(borrower).mesh(), mesh);
    EXPECT_EQ(mesh->data().vertexCount(), 1);
}

}  // namespace
}  // namespace Vellmark
