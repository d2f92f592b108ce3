/*
 * Builds cells of a small tower by hand and checks what the module builder leaves in the scene:
 * child objects, mesh data, bounds and reused containers. A test puts made-up meshes into the
 * fixture's own library, lists them as a qube's candidates and calls ApplyModule or ApplyDecor,
 * then reads the result from the qube's child nodes, where the main module comes first and decors
 * follow. Removal has two stages: a container is marked, then taken down by
 * IterateDeconstructQubes within the time budget in the world's milliseconds. Budget, library and
 * containers outlast a single call, so steps inside a test depend on the ones before.
 */
#include "modules/module_builder.h"

#include "engine/gfx/mesh_renderer.h"
#include "graph/graph.h"
#include "modules/abstract_library.h"
#include "modules/module_container.h"
#include "modules/module_math.h"
#include "render/material_master.h"
#include "render/sandbanker.h"
#include "render/world_meshes.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

using Graphs::Qube;
using Modules::OrientedModule;
using Qz::Utils::SbyteFloat3;
using testing::Each;
using testing::ElementsAre;

// A tower whose qubes are then built by hand, from pieces that each test makes up.
struct ModuleBuilderTest : testing::Test, TestWorld {
    // Settling first fills the tower with modules of the abstract library. The containers of the
    // first square are then taken down before the library is swapped, so that its cells start
    // bare; other squares keep theirs. The module added last takes index 0, so the first main
    // module that a test adds gets index 1, while decors count from 0.
    ModuleBuilderTest() : TestWorld(AbstractLibrary::Build) {
        const int2 plot = VertexNear({0, 0});
        for (int height = 0; height < 6; ++height) Add(plot, height);
        Settle();
        for (Qube& qube : square().qubes()) builder.MarkContainersForDeconstruction(qube);
        TakeDownMarked();
        library.modules.emplace_back();
        world().moduleLibrary = &library;
    }

    Modules::ModuleLibrary library;
    ModuleBuilder& builder = *world().moduleBuilder;
    const MaterialPtr house = world().materialMaster->houseMaterial;
    const MaterialPtr mirror = world().materialMaster->mirrorHouseMaterial;
    const MaterialPtr fence = world().materialMaster->fenceMaterial;

    Graphs::Square& square() { return graph().allSquares()[0]; }
    // The square whose corners reach farthest from its middle, along x or z.
    Graphs::Square& WidestSquare() {
        // Measures the largest offset along a single axis, not the distance: a corner 0.3 away in
        // x and 0.4 in z reaches 0.4. Among equally wide squares the strict comparison below keeps
        // the first.
        const auto reach = [](const Graphs::Square& square) {
            float reach = 0;
            for (const Graphs::Corner* corner : square.c) {
                const float3 offset = corner->node().position() - square.node().position();
                reach = std::max({reach, std::abs(offset.x), std::abs(offset.z)});
            }
            return reach;
        };
        Graphs::Square* widest = nullptr;
        for (Graphs::Square& square : graph().allSquares()) {
            if (!widest || reach(square) > reach(*widest)) widest = &square;
        }
        return *widest;
    }
    Qube& QubeAt(int level) { return square().qubes()[level]; }

    void TakeDownMarked() {
        // A huge budget keeps a call from stopping for lack of time. It stays set afterwards, so a
        // test that wants a short budget has to set it after this.
        world().milliseconds = 1e9f;
        while (builder.IterateDeconstructQubes()) {
        }
    }

    // A triangle on the cell's ceiling that faces up, padded with loose vertices.
    static ModuleMesh Ceiling(MaterialPtr material, size_t vertexCount = 3) {
        // In packed space the edges from the first vertex are (0, 0, 254) and (254, 0, 0), whose
        // cross product points along +y. Normals and uvs are made at full length at once, but only
        // three vertices are listed, so the resize below brings all three arrays to the same
        // length. No triangle uses the added vertices; they just count towards the size of the
        // mesh.
        ModuleMesh mesh{.material = std::move(material),
                        .verts = {{-127, 127, -127}, {-127, 127, 127}, {127, 127, -127}},
                        .normals = {vertexCount, {0, 127, 0}},
                        .uvs = {vertexCount, {0.25f, 0.5f}},
                        .tris = {0, 1, 2}};
        mesh.verts.resize(vertexCount);
        return mesh;
    }

    static ModuleMesh TwoSided(ModuleMesh mesh) {
        // The builder makes a back for a mesh that has tangents, so this doubles its vertices: 50
        // here become 100 in the built mesh.
        mesh.tangents.assign(mesh.verts.size(), {127, 0, 0});
        return mesh;
    }

    template <class Piece>
    int AddPiece(std::vector<Piece>& pieces, const std::vector<ModuleMesh>& meshes, int meshPose) {
        Piece& piece = pieces.emplace_back();
        for (const ModuleMesh& mesh : meshes) {
            // The size is read before the push below, so it is the index that this mesh is about
            // to get.
            piece.orientedModuleMeshes.push_back(
                OrientedModule::Of(std::ssize(library.moduleMeshes), meshPose));
            library.moduleMeshes.push_back(mesh);
        }
        return std::ssize(pieces) - 1;
    }

    // Builds a new module in the qube, and returns its container.
    Node& Show(Qube& qube, const std::vector<ModuleMesh>& meshes, int pose = 0, int meshPose = 0) {
        // A new module is added on each call, so the index differs from the one shown before and
        // the builder cannot take it for the same piece, even if the meshes are alike.
        const auto module = OrientedModule::Of(AddPiece(library.modules, meshes, meshPose), pose);
        // This replaces the whole candidate list, decors included. Decor containers that already
        // stand are not touched by that.
        qube.possibleModules = {{.orientedModule = module}};
        builder.ApplyModule(qube, qube.possibleModules.front());
        return qube.node().child(0);
    }

    OrientedModule AddDecor(const std::vector<ModuleMesh>& meshes) {
        return OrientedModule::OfDecor(AddPiece(library.decorModules, meshes, 0));
    }

    void ShowDecors(Qube& qube, const std::vector<OrientedModule>& decors) {
        // Keeps the main module at the front, since decors are the candidates from the second
        // place on. Call Show first, or the front would be a default entry.
        qube.possibleModules.resize(1);
        for (const auto decor : decors) qube.possibleModules.push_back({.orientedModule = decor});
        builder.ApplyDecor(qube);
    }

    static const MeshData& DataOf(const Node& container, int object = 0) {
        return container.child(object).Get<MeshRenderer>().mesh()->data();
    }

    static std::vector<int> VertexCounts(const Node& container) {
        std::vector<int> counts;
        for (int i = 0; i < container.childCount(); ++i) {
            counts.push_back(DataOf(container, i).vertexCount());
        }
        return counts;
    }

    // Towards the side from which the triangle is clockwise.
    static float3 Facing(const MeshData& data, int triangle) {
        const auto point = [&](int i) { return data.positions[data.triangles[3 * triangle + i]]; };
        return Normalized(glm::cross(point(1) - point(0), point(2) - point(0)));
    }
};

// The mesh pose applies first and the module pose after it. With both at 1, corner 4 goes to 5 and
// then to 6, which has the value 7, so the uv becomes 7.25. Poses 4 to 7 mirror the mesh; the
// triangle must still face up in them, so the winding has to follow the handedness of the two
// poses combined.
TEST_F(ModuleBuilderTest, BendsAndColorsAMeshInEveryPose) {
    Qube& qube = QubeAt(2);
    qube.cornerValues = {1, 2, 3, 4, 5, 6, 7, 8};
    ModuleMesh mesh = Ceiling(fence);
    mesh.corner = 0b0001'0001;  // its first vertex lies on corner 4
    for (int pose = 0; pose < 8; ++pose) {
        for (const int meshPose : {0, 1, 4}) {
            SCOPED_TRACE(fmt::format("pose {}, mesh pose {}", pose, meshPose));
            const MeshData& data = DataOf(Show(qube, {mesh}, pose, meshPose));
            const int corner =
                ModuleMath::orientations[pose]
                    .cornerTransform1[ModuleMath::orientations[meshPose].cornerTransform1[4]];
            // Upper corners 4 to 7 stand above the square's corners 0 to 3, hence the subtraction.
            // The ceiling of a cell on level 2 is at 2.4.
            const float3 wanted = square().c[corner - 4]->node().position() + kUp * 2.4f;
            EXPECT_LT(glm::distance(qube.node().TransformPoint(data.positions[0]), wanted), 1e-4f);
            EXPECT_GT(Facing(data, 0).y, 0.99f);
            EXPECT_GT(data.normals[0].y, 0.99f);
            EXPECT_THAT(data.uv0, Each(float2(corner + 1.25f, 0.5f)));
        }
    }
}

TEST_F(ModuleBuilderTest, TurnsNormalsWithTheQuad) {
    ModuleMesh mesh = Ceiling(fence);
    // In packed space this is exactly the direction of the edge from the first vertex to the
    // third. The quad is irregular, so the normal stays parallel to that edge only if it is bent
    // along with it.
    mesh.normals[0] = {127, 0, 0};  // towards the third vertex
    for (int pose = 0; pose < 8; ++pose) {
        const MeshData& data = DataOf(Show(QubeAt(2), {mesh}, pose));
        const float3 edge = Normalized(data.positions[2] - data.positions[0]);
        EXPECT_LT(glm::distance(data.normals[0], edge), 1e-4f) << pose;
    }
}

TEST_F(ModuleBuilderTest, MergesNeighborsOfOneMaterialBelowTheVertexLimit) {
    const MaterialPtr other = world().materialMaster->waterMaterial;
    // Merging is allowed at 193 vertices and refused at 194. A refused mesh starts a new object
    // that can take the next one, as in 94 + 3 = 97. The back of a two-sided mesh counts too: 94 +
    // 2 * 50 is 194. A single mesh may exceed the limit, and meshes of one material stay apart if
    // another lies between them.
    const std::pair<std::vector<ModuleMesh>, std::vector<int>> cases[] = {
        {{Ceiling(fence, 100), Ceiling(fence, 93)}, {193}},
        {{Ceiling(fence, 100), Ceiling(fence, 94), Ceiling(fence)}, {100, 97}},
        {{Ceiling(fence, 94), TwoSided(Ceiling(fence, 50))}, {94, 100}},
        {{Ceiling(fence, 256), Ceiling(fence)}, {256, 3}},
        {{Ceiling(fence), Ceiling(other), Ceiling(fence)}, {3, 3, 3}},
        {{}, {}},
    };
    for (const auto& [meshes, counts] : cases) {
        EXPECT_EQ(VertexCounts(Show(QubeAt(2), meshes)), counts);
    }
}

TEST_F(ModuleBuilderTest, GivesAMeshWithTangentsABack) {
    // Vertices 0 to 2 are the plain mesh, 3 to 5 the front of the other and 6 to 8 its back. In
    // this pose the fronts have their winding reversed and the back keeps the order of the source.
    const MeshData& data = DataOf(Show(QubeAt(2), {Ceiling(fence), TwoSided(Ceiling(fence))}));
    EXPECT_THAT(data.triangles, ElementsAre(2, 1, 0, 5, 4, 3, 6, 7, 8));
    EXPECT_LT(Facing(data, 2).y, -0.99f);
    ASSERT_EQ(data.tangents.size(), 9u);
    // The plain mesh has no tangents, but shares its object with one that has, so its vertices are
    // filled up with a zero direction. The w tells a front (1) from a back (0).
    EXPECT_EQ(data.tangents[0], float4(0, 0, 0, 1));
    EXPECT_EQ(data.tangents[3].w, 1);
    EXPECT_EQ(data.tangents[6], float4(float3(data.tangents[3]), 0));
}

TEST_F(ModuleBuilderTest, MirrorsLowHousesAndReturnsTheSharedMeshOnce) {
    // On level 5 a house has no mirror object. On level 4 it has one that shares the mesh of the
    // house, which with the fence makes three.
    EXPECT_EQ(Show(QubeAt(5), {Ceiling(house)}).childCount(), 1);

    const Node& container = Show(QubeAt(4), {Ceiling(house), Ceiling(fence)});
    const Graphs::ChildComponents<MeshRenderer> objects(container);
    ASSERT_EQ(objects.size(), 3);
    const MeshPtr shared = objects[0].mesh();
    EXPECT_EQ(objects[1].mesh(), shared);
    EXPECT_EQ(objects[1].material(), mirror);
    // The ceiling of level 4 is at 4.4, so its image lies at -4.4 and the bounds have to reach
    // down there.
    EXPECT_LT(shared->bounds().Transformed(container.localToWorld()).min.y, -4.4f + 1e-4f);

    builder.ApplyModule(QubeAt(4), {});
    EXPECT_EQ(QubeAt(4).node().childCount(), 0);
    TakeDownMarked();
    // The list holds on to what it borrows, so a mesh can turn up twice only if it was given back
    // twice, once for each of the two objects that used it.
    std::vector<MeshPtr> lent(4);
    std::ranges::generate(lent, [&] { return world().worldMeshes->GetMesh(); });
    EXPECT_EQ(std::ranges::count(lent, shared), 1);
}

// The renderer culls by them, and the shader turns each point of the image down below the sea.
TEST_F(ModuleBuilderTest, BoundsHoldAMirroredHouseAndItsImageInEveryPose) {
    Graphs::Square& wide = WidestSquare();
    // Six stacked blocks make seven levels of cells. Level 4 is the highest that gets a mirror, so
    // the image lies farthest down.
    ASSERT_EQ(wide.qubes().size(), 7u);
    for (int pose = 0; pose < 8; ++pose) {
        const Node& container = Show(wide.qubes()[4], {Ceiling(house)}, pose);
        const MeshPtr mesh = container.child(0).Get<MeshRenderer>().mesh();
        const Bounds bounds = mesh->bounds().Transformed(container.localToWorld());
        for (const float3& position : mesh->data().positions) {
            const float3 point = container.TransformPoint(position);
            for (const float3& shown : {point, float3(point.x, -point.y, point.z)}) {
                EXPECT_TRUE(glm::all(glm::lessThanEqual(bounds.min - 1e-4f, shown) &&
                                     glm::lessThanEqual(shown, bounds.max + 1e-4f)))
                    << "pose " << pose << ": " << shown.x << ", " << shown.y << ", " << shown.z;
            }
        }
    }
}

TEST_F(ModuleBuilderTest, BuildsTheSeaLevelInStoneAndRenewsTheShore) {
    ModuleMesh mesh = Ceiling(fence);
    mesh.corner = 1;
    mesh.outlineUvs.assign(3, {9});
    ASSERT_EQ(world().sandbanker->state, Sandbanker::State::Done);
    // The module on level 1 must come first: once the one at sea level has reset the sandbanker,
    // the check for Done could no longer tell them apart.
    Show(QubeAt(1), {mesh});
    EXPECT_EQ(world().sandbanker->state, Sandbanker::State::Done);
    EXPECT_THAT(DataOf(Show(QubeAt(0), {mesh})).uv0, Each(float2(15.25f, 18.5f)));
    EXPECT_EQ(world().sandbanker->state, Sandbanker::State::Reset);
}

TEST_F(ModuleBuilderTest, BuildsEachDecorMeshAloneWithoutMirrorOrOutline) {
    Qube& qube = QubeAt(2);
    qube.cornerValues = {1, 2, 3, 4, 5, 6, 7, 8};
    ModuleMesh plain = Ceiling(house), dirt = TwoSided(Ceiling(house));
    plain.outlineUvs.assign(3, {9});
    dirt.materialType = MaterialType::Dirt;
    // A main module without meshes still gets a container, which puts that of the decor at child
    // 1.
    Show(qube, {});
    ShowDecors(qube, {AddDecor({plain, dirt})});

    const Node& container = qube.node().child(1);
    // Both meshes have the house material and would fit in one object, yet they stay apart, and on
    // this low level no mirror is added. The outline leaves the uv's y at 0.5. Neither mesh names
    // a corner; the plain one takes 8, the value of corner 7, and the dirt takes 15 instead.
    EXPECT_THAT(VertexCounts(container), ElementsAre(3, 6));
    EXPECT_THAT(DataOf(container, 0).uv0, Each(float2(8.25f, 0.5f)));
    EXPECT_THAT(DataOf(container, 1).uv0, Each(float2(15.25f, 0.5f)));
}

// The packed value -128 is the one that a turn in packed form cannot carry over: +128 is no byte.
TEST_F(ModuleBuilderTest, TurnsADecorByTheMatrixOfItsPose) {
    Qube& qube = QubeAt(2);
    ModuleMesh edge = Ceiling(fence);
    edge.verts[0] = {-128, 127, -128};  // a hair beyond corner 4
    ModuleMesh edgeway = edge;
    edge.normals[0] = {-128, 0, -128};
    // Both normals have the same direction once normalized, so the two meshes must agree in each
    // pose. If -128 were negated as a byte, it would wrap and the first would point elsewhere.
    edgeway.normals[0] = {-127, 0, -127};  // the same way
    const int decor = AddPiece(library.decorModules, {edge, edgeway}, 0);
    Show(qube, {});
    for (int pose = 0; pose < 8; ++pose) {
        SCOPED_TRACE(fmt::format("pose {}", pose));
        ShowDecors(qube, {OrientedModule::OfDecor(decor, pose)});
        const Node& container = qube.node().child(1);
        const int corner = ModuleMath::orientations[pose].cornerTransform1[4];
        const float3 wanted = square().c[corner - 4]->node().position() + kUp * 2.4f;
        const float3 point = qube.node().TransformPoint(DataOf(container, 0).positions[0]);
        // The vertex lies one packed step beyond the corner, 1/254 of the cell's width, so the
        // tolerance is wider than in the other tests.
        EXPECT_LT(glm::distance(point, wanted), 0.02f);
        EXPECT_LT(glm::distance(DataOf(container, 0).normals[0], DataOf(container, 1).normals[0]),
                  1e-5f);
    }
}

// A main module at sea level would dip into the water where a vertex lies a hair below the cell's
// floor (packed -128), so it is raised to the floor there. Decors, and modules higher up, keep it.
TEST_F(ModuleBuilderTest, RaisesAVertexBelowTheFloorOnlyInAMainModuleAtSeaLevel) {
    ModuleMesh mesh = Ceiling(fence);
    // The first vertex lies a hair below the second, which is on the floor.
    mesh.verts = {{-127, -128, -127}, {-127, -127, -127}, {127, -127, -127}};
    const struct {
        const char* what;
        int level;
        bool decor, raised;
    } cases[] = {
        {"a module at sea level", 0, false, true},
        {"a module above it", 1, false, false},
        {"a decor at sea level", 0, true, false},
        {"a decor above it", 1, true, false},
    };
    for (const auto& [what, level, decor, raised] : cases) {
        Qube& qube = QubeAt(level);
        const Node* container = &Show(qube, {mesh});
        if (decor) {
            ShowDecors(qube, {AddDecor({mesh})});
            container = &qube.node().child(1);
        }
        const std::vector<float3>& positions = DataOf(*container).positions;
        if (raised) {
            // The two vertices differ by one packed step in height and nothing else, so raising
            // the first makes them the same point.
            EXPECT_EQ(positions[0], positions[1]) << what;
        } else {
            EXPECT_LT(positions[0].y, positions[1].y - 1e-3f) << what;
            EXPECT_LT(glm::distance(float2(positions[0].x, positions[0].z),
                                    float2(positions[1].x, positions[1].z)),
                      1e-3f)
                << what;
        }
    }
}

TEST_F(ModuleBuilderTest, RebuildsOnlyThePiecesThatChange) {
    Qube& qube = QubeAt(2);
    const auto a = AddDecor({}), b = AddDecor({}), c = AddDecor({});
    Show(qube, {});
    ShowDecors(qube, {a, b, c});
    const Node &main = qube.node().child(0), &ofA = qube.node().child(1),
               &ofC = qube.node().child(3);
    // Uses up the work left from the first build, so that a later true can come only from
    // something built anew.
    while (builder.Iterate()) {
    }

    builder.ApplyModule(qube, qube.possibleModules.front());
    ShowDecors(qube, {c, a});
    // The second decor is gone, and the other two keep their containers but follow the new order
    // of the list. Comparing addresses shows that they were moved and not rebuilt.
    ASSERT_EQ(qube.node().childCount(), 3);
    EXPECT_EQ(&qube.node().child(0), &main);
    EXPECT_EQ(&qube.node().child(1), &ofC);
    EXPECT_EQ(&qube.node().child(2), &ofA);
    EXPECT_FALSE(builder.Iterate());

    // A new main module replaces its own container and leaves the decors standing, though Show has
    // dropped them from the candidate list.
    EXPECT_NE(&Show(qube, {}), &main);
    EXPECT_EQ(&qube.node().child(1), &ofC);
    EXPECT_TRUE(builder.Iterate());
}

TEST_F(ModuleBuilderTest, HidesAPieceAtOnceAndTakesItDownWhenThereIsTime) {
    const Node& container = Show(QubeAt(2), {Ceiling(fence)});
    builder.MarkContainersForDeconstruction(QubeAt(2));
    EXPECT_FALSE(container.activeInHierarchy());

    // With no time left the call still reports work to do, and the mesh object stays under its
    // hidden container.
    world().milliseconds = 0;
    EXPECT_TRUE(builder.IterateDeconstructQubes());
    EXPECT_EQ(container.childCount(), 1);
    TakeDownMarked();
    EXPECT_EQ(container.childCount(), 0);
    // The emptied container goes back to a pool and serves the next cell. That is why the
    // reference is still valid here.
    EXPECT_EQ(&Show(QubeAt(3), {}), &container);
}

}  // namespace
}  // namespace Vellmark
