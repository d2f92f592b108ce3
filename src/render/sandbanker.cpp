#include "render/sandbanker.h"

#include <optional>

#include "core/extra_math.h"
#include "core/pools.h"
#include "engine/gfx/mesh_renderer.h"
#include "graph/corner.h"
#include "graph/graph.h"
#include "graph/qube.h"
#include "modules/module_builder.h"
#include "modules/module_library.h"
#include "modules/posed_mesh.h"
#include "render/world_meshes.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Graphs::Qube;
using Graphs::Square;

// In module space.
constexpr float kWaterLine = -ModuleMath::arbitraryWaterOffset;
constexpr float kWaterLineTolerance = 0.01f;

// The triangle's first edge that lies on the water line, as the numbers of its two vertices.
std::optional<int2> WaterLineEdge(const ModuleMesh& mesh, size_t triangle) {
    for (size_t k = 0; k < 3; ++k) {
        const int2 edge{mesh.tris[triangle + k], mesh.tris[triangle + (k + 1) % 3]};
        const float height = (float3(mesh.verts[edge.x]).y + float3(mesh.verts[edge.y]).y) * 0.5f;
        if (std::abs(height - kWaterLine) < kWaterLineTolerance) return edge;
    }
    return std::nullopt;
}

// How much land lies about each corner of the qube's square.
float4 CornerCoverage(const Qube& qube) {
    const bool touchesGround = qube.voxelCount >= 0x10;
    if (!touchesGround) return float4(0.8f);
    float4 coverage;
    for (int k = 0; k < 4; ++k) {
        const Graphs::Corner& corner = qube.square().GetCorner(k);
        coverage[k] = corner.angle * corner.groundCoverage * (1.0f / 2880);
    }
    return coverage;
}

// Equal for points within about a hundredth of each other.
uint32_t WeldKey(float3 point) {
    return static_cast<uint32_t>(RoundToInt(point.x * 100)) * 6101 +
           static_cast<uint32_t>(RoundToInt(point.z * 100)) * 6113;
}

// Joins the water-line edges of modules into a strip's chains.
class ShoreWelder {
public:
    ShoreWelder(ShoreStrip& strip, const Modules::ModuleLibrary& library)
        : strip_(strip), library_(library) {}

    void AddQube(const Qube& qube) {
        qube_ = &qube;
        square_ = &qube.square();
        cornerCoverage_.reset();
        const Modules::OrientedModule shown = qube.possibleModules.front().orientedModule;
        for (const auto& part : library_.modules.at(shown.moduleIndex).orientedModuleMeshes) {
            const PosedMesh posed(library_, shown, part);
            if (posed.mesh.materialType == MaterialType::None) AddMesh(posed);
        }
    }

private:
    void AddMesh(const PosedMesh& posed) {
        for (size_t triangle = 0; triangle < posed.mesh.tris.size(); triangle += 3) {
            std::optional<int2> edge = WaterLineEdge(posed.mesh, triangle);
            if (!edge) continue;
            // As the module builder winds the triangle.
            if (!posed.orientation.inverted) std::swap(edge->x, edge->y);
            const int start = Weld(posed.CellPoint(edge->x));
            const int end = Weld(posed.CellPoint(edge->y));
            strip_.AddEdge(start, end);
        }
    }

    int Weld(float3 cellPoint) {
        const float4 ts = ModuleBuilder::GetTs(cellPoint);
        const float3 bent = ModuleBuilder::MultiplyPoint(*square_, ts, cellPoint);
        const float3 point = Qz::Utils::ExtraMath::SetY(square_->node().TransformPoint(bent), 0);

        const auto [entry, isNew] = looseEnds_.try_emplace(WeldKey(point));
        if (isNew) {
            // Most cells on the ground lie inland and have no water line: their corners go unread.
            if (!cornerCoverage_) cornerCoverage_ = CornerCoverage(*qube_);
            return entry->second = strip_.AddPair(point, glm::dot(*cornerCoverage_, ts));
        }
        const int pair = entry->second;
        looseEnds_.erase(entry);
        return pair;
    }

    ShoreStrip& strip_;
    const Modules::ModuleLibrary& library_;
    // The pairs that have only one edge so far.
    Qz::Utils::PooledDict<uint32_t, int> looseEnds_ = Qz::Utils::DictPool<uint32_t, int>::Get(4);
    const Qube* qube_ = nullptr;
    const Square* square_ = nullptr;
    std::optional<float4> cornerCoverage_;
};

}  // namespace

void Sandbanker::OnStart() {
    sandMf->SetMesh(master->worldMeshes->GetMesh());
    waterMf->SetMesh(master->worldMeshes->GetMesh());
}

void Sandbanker::Clear() {
    sandMf->mesh()->Clear();
    waterMf->mesh()->Clear();
    Reset();
    listedRevision_.reset();
}

void Sandbanker::OnEnable() {
    Reset();
    listedRevision_.reset();
}

bool Sandbanker::Iterate() {
    switch (state) {
        case State::Reset: strip.Clear(); break;
        case State::Gather: Gather(); break;
        case State::Smooth: SmoothShore(strip); break;
        case State::ApplyWater: BuildSurf(strip, waterMf->mesh()->Edit()); break;
        case State::ApplySand: BuildSand(strip, sandMf->mesh()->Edit()); break;
        case State::Done: return false;
    }
    state = static_cast<State>(static_cast<int>(state) + 1);
    return true;
}

// Walking the squares and their columns for these took most of the time of a gather.
void Sandbanker::ListGround() {
    const uint32_t revision = master->graph->groundRevision();
    if (listedRevision_ == revision) return;
    listedRevision_ = revision;
    ground_.clear();
    for (const Square& square : master->graph->allSquares()) {
        if (const Qube* lowest = square.QubeAt(0)) ground_.push_back(lowest);
    }
}

void Sandbanker::Gather() {
    ListGround();
    // Most of them lie out in the sea, and each is a miss of the cache: they are asked for early.
    constexpr size_t kAhead = 8;
    ShoreWelder welder(strip, *master->moduleLibrary);
    for (size_t i = 0; i < ground_.size(); ++i) {
        if (i + kAhead < ground_.size()) __builtin_prefetch(&ground_[i + kAhead]->possibleModules);
        const Qube& lowest = *ground_[i];
        if (!lowest.empty() && !lowest.possibleModules.empty()) welder.AddQube(lowest);
    }
}

}  // namespace Vellmark
