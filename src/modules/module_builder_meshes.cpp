// Bending the library's meshes onto a quad.
#include <span>

#include "engine/gfx/mesh_renderer.h"
#include "graph/qube.h"
#include "modules/module_builder.h"
#include "modules/module_container.h"
#include "modules/module_library.h"
#include "modules/module_math.h"
#include "modules/posed_mesh.h"
#include "render/material_master.h"
#include "render/world_meshes.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Graphs::Qube;
using Graphs::Square;
using Modules::ModuleLibrary;
using Modules::OrientedModule;

// Meshes are merged while they have fewer vertices than this between them.
constexpr int kMergeLimit = 194;
// Houses on this many levels are mirrored in the sea.
constexpr int kMirroredLevels = 5;

// The tangent of a vertex without one. Its w tells the shader a front (1) from a back (0).
constexpr float4 kPlainFront{0, 0, 0, 1};

float4x4 BlendFrames(const Square& square, float4 ts) {
    const auto column = [&](int i) {
        return square.m[0][i] * ts.x + square.m[1][i] * ts.y + square.m[2][i] * ts.z +
               square.m[3][i] * ts.w;
    };
    return {column(0), column(1), column(2), column(3)};
}

float3 PointAtHeight(const float4x4& frame, float height) {
    return float3(frame[1] * height + frame[3]);
}

bool IsTwoSided(const ModuleMesh& mesh) {
    return !mesh.tangents.empty();
}

// Library meshes that go into one mesh object, and the room that they take there.
struct MeshRun {
    int meshCount = 0, vertexCount = 0, indexCount = 0;

    MeshRun With(const ModuleMesh& mesh) const {
        const int faces = IsTwoSided(mesh) ? 2 : 1;
        return {meshCount + 1, vertexCount + faces * static_cast<int>(mesh.verts.size()),
                indexCount + faces * static_cast<int>(mesh.tris.size())};
    }
};

// The first entry, and those after it that merge with it.
MeshRun MeasureRun(const ModuleLibrary& library, std::span<const OrientedModule> entries) {
    const ModuleMesh& first = library.moduleMeshes.at(entries.front().moduleIndex);
    MeshRun run = MeshRun().With(first);
    for (const OrientedModule entry : entries.subspan(1)) {
        const ModuleMesh& next = library.moduleMeshes.at(entry.moduleIndex);
        if (next.material != first.material || run.With(next).vertexCount >= kMergeLimit) break;
        run = run.With(next);
    }
    return run;
}

// Pooled meshes go from piece to piece. If they only ever grew, each would end up as large as the
// largest piece.
template <class T>
void MakeRoom(std::vector<T>& list, size_t count) {
    if (list.capacity() > count + count / 2) list = std::vector<T>();
    list.reserve(count);
}

// Fills the empty mesh of one object. Main modules and decors differ in a few details.
class MeshWriter {
public:
    enum class Piece { Module, SeaLevelModule, Decor };

    MeshWriter(Mesh& mesh, MeshRun run, const Square& square, Piece piece)
        : out_(mesh.Edit()), square_(square), piece_(piece) {
        MakeRoom(out_.positions, run.vertexCount);
        MakeRoom(out_.normals, run.vertexCount);
        MakeRoom(out_.tangents, run.vertexCount);
        MakeRoom(out_.uv0, run.vertexCount);
        MakeRoom(out_.triangles, run.indexCount);
    }

    void Append(const PosedMesh& posed, uint8_t blockType) {
        turn_ = posed.orientation.matrix();
        const int first = out_.vertexCount();
        for (size_t i = 0; i < posed.mesh.verts.size(); ++i) AppendVertex(posed, i, blockType);
        // The square's frames are mirror images themselves, which turns every triangle over.
        AppendTriangles(posed.mesh, first, !posed.orientation.inverted);
        if (!IsTwoSided(posed.mesh)) return;
        const int firstOfBack = out_.vertexCount();
        for (int i = first; i < firstOfBack; ++i) AppendBackOf(i);
        AppendTriangles(posed.mesh, firstOfBack, posed.orientation.inverted);
    }

private:
    void AppendVertex(const PosedMesh& posed, size_t i, uint8_t blockType) {
        const ModuleMesh& mesh = posed.mesh;
        float3 point = CellPoint(posed, i);
        if (piece_ == Piece::SeaLevelModule) point.y = std::max(point.y, 0.0f);
        const float4x4 frame = BlendFrames(square_, ModuleBuilder::GetTs(point));
        const auto bend = [&](Qz::Utils::SbyteFloat3 direction) {
            return Normalized(TransformVector(frame, Turned(posed, direction)));
        };

        out_.positions.push_back(PointAtHeight(frame, point.y));
        out_.normals.push_back(bend(mesh.normals[i]));
        if (IsTwoSided(mesh)) {
            out_.tangents.emplace_back(bend(mesh.tangents[i]), 1);
        } else if (piece_ != Piece::Decor) {
            out_.tangents.push_back(kPlainFront);
        }
        const bool outlined = piece_ != Piece::Decor && !mesh.outlineUvs.empty();
        out_.uv0.push_back(float2(mesh.uvs[i]) +
                           float2(blockType, outlined ? 2 * mesh.outlineUvs[i].b : 0));
    }

    // A decor is turned by the matrix of its pose, a module in packed form. The two differ only
    // where the packed form meets -128, which it cannot turn over: +128 is no byte.
    float3 CellPoint(const PosedMesh& posed, size_t vertex) const {
        if (piece_ != Piece::Decor) return posed.CellPoint(vertex);
        return TransformPoint(turn_, float3(posed.mesh.verts[vertex])) + 0.5f;
    }

    float3 Turned(const PosedMesh& posed, Qz::Utils::SbyteFloat3 direction) const {
        if (piece_ != Piece::Decor) return float3(posed.orientation.MultiplyVector(direction));
        return TransformVector(turn_, float3(direction));
    }

    void AppendBackOf(int vertex) {
        out_.positions.push_back(out_.positions[vertex]);
        out_.normals.push_back(out_.normals[vertex]);
        out_.tangents.emplace_back(float3(out_.tangents[vertex]), 0);
        out_.uv0.push_back(out_.uv0[vertex]);
    }

    void AppendTriangles(const ModuleMesh& mesh, int firstVertex, bool reversed) {
        for (size_t i = 0; i + 2 < mesh.tris.size(); i += 3) {
            out_.triangles.push_back(firstVertex + mesh.tris[reversed ? i + 2 : i]);
            out_.triangles.push_back(firstVertex + mesh.tris[i + 1]);
            out_.triangles.push_back(firstVertex + mesh.tris[reversed ? i : i + 2]);
        }
    }

    MeshData& out_;
    const Square& square_;
    Piece piece_;
    float4x4 turn_;  // of the mesh being appended
};

}  // namespace

float4 ModuleBuilder::GetTs(float3 srcVert) {
    const float x = srcVert.x, z = srcVert.z;
    return {(1 - x) * (1 - z), x * (1 - z), x * z, (1 - x) * z};
}

float3 ModuleBuilder::MultiplyPoint(const Square& square, float4 ts, float3 vector) {
    return PointAtHeight(BlendFrames(square, ts), vector.y);
}

float3 ModuleBuilder::MultiplyVector(const Square& square, float4 ts, float3 vector) {
    return TransformVector(BlendFrames(square, ts), vector);
}

void ModuleBuilder::BuildModuleMeshes(const Qube& qube, Graphs::ModuleContainer& container) {
    const ModuleLibrary& library = *master->moduleLibrary;
    const OrientedModule module = container.orientedModule;
    const int level = qube.level();
    const auto piece = level == 0 ? MeshWriter::Piece::SeaLevelModule : MeshWriter::Piece::Module;
    const bool inTheSea = qube.cornerValues[0] == ModuleMath::waterByte;

    std::span entries(library.modules.at(module.moduleIndex).orientedModuleMeshes);
    while (!entries.empty()) {
        const MeshRun run = MeasureRun(library, entries);
        MeshRenderer& object = master->worldMeshes->GetMeshFilter(container.node());
        object.SetMaterial(library.moduleMeshes[entries.front().moduleIndex].material);
        MeshWriter writer(*object.mesh(), run, qube.square(), piece);
        for (const OrientedModule entry : entries.first(run.meshCount)) {
            const PosedMesh posed(library, module, entry);
            writer.Append(posed,
                          inTheSea ? ModuleMath::groundByte : posed.BlockType(qube.cornerValues));
        }
        if (level < kMirroredLevels && object.material() == master->materialMaster->houseMaterial) {
            AddMirrorImage(object, qube.node().position().y);
        }
        entries = entries.subspan(run.meshCount);
    }
}

// The shader does the mirroring, taking every point of the world to the height -|y|: the image is
// the house reflected in the sea. A box centred on the sea below the qube holds both once it holds
// the house, whose quad may reach well past a unit cell.
void ModuleBuilder::AddMirrorImage(MeshRenderer& house, float height) {
    const Bounds shape = house.mesh()->bounds();
    const float3 sea(0, -height, 0);
    const float3 reach = glm::max(glm::abs(shape.min - sea), glm::abs(shape.max - sea));
    house.mesh()->SetBounds({sea - reach, sea + reach});
    MeshRenderer& image = master->worldMeshes->GetMeshFilterOnly(*house.node().parent());
    image.SetMesh(house.mesh());
    image.SetMaterial(master->materialMaster->mirrorHouseMaterial);
}

void ModuleBuilder::BuildDecorMeshes(const Qube& qube, Graphs::ModuleContainer& container) {
    const ModuleLibrary& library = *master->moduleLibrary;
    const OrientedModule decor = container.orientedModule;
    for (const auto entry : library.decorModules.at(decor.moduleIndex).orientedModuleMeshes) {
        const PosedMesh posed(library, decor, entry);
        MeshRenderer& object = master->worldMeshes->GetMeshFilter(container.node());
        object.SetMaterial(posed.mesh.material);
        const bool dirt = posed.mesh.materialType == MaterialType::Dirt;
        MeshWriter(*object.mesh(), MeshRun().With(posed.mesh), qube.square(),
                   MeshWriter::Piece::Decor)
            .Append(posed, dirt ? ModuleMath::groundByte : posed.BlockType(qube.cornerValues));
    }
}

}  // namespace Vellmark
