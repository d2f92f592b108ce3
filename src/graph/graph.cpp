// Set-up, look-ups and the graph's stage of the pipeline.
#include "graph/graph.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/bitwise.h"
#include "core/extra_math.h"
#include "core/scene_functions.h"
#include "engine/gfx/mesh_renderer.h"
#include "modules/wave_function_collapse.h"
#include "render/ao_baker.h"
#include "world/world_master.h"

namespace Vellmark::Graphs {

using namespace Qz::Utils;

namespace {

Node* NewPool(std::string name, Node& parent) {
    Node& pool = SceneFunctions::GetNewSceneObject(std::move(name), parent);
    pool.SetActive(false);
    return &pool;
}

// Finds the qube on the far side of a face, with the number that the shared face has there. Up and
// down stay in the same square: the bottom of level 3 is the top of level 2. Across an edge, the
// neighbour may number its edges differently, so GetRelation supplies the side as well.
inline Qube::Relation RelationAcross(const Square& square, int level, int side) {
    const auto relation = [](const Square& other, int otherLevel, int otherSide) {
        Qube* qube = other.QubeAt(otherLevel);
        return qube ? Qube::Relation{qube, static_cast<int8_t>(otherSide)}
                    : Qube::Relation::empty();
    };
    if (side == Qube::kBottom) return relation(square, level - 1, Qube::kTop);
    if (side == Qube::kTop) return relation(square, level + 1, Qube::kBottom);
    const auto [neighbour, edgeInNeighbour] = square.GetRelation(side);
    return neighbour ? relation(*neighbour, level, edgeInNeighbour) : Qube::Relation::empty();
}

}  // namespace

void Graph::OnStart() {
    corners = &SceneFunctions::GetNewSceneObject("Corners", node());
    squares = &SceneFunctions::GetNewSceneObject("Squares", node());
    qubePool = NewPool("QubePool", node());
    cornerPool = NewPool("CornerPool", node());
    squarePool = NewPool("SquarePool", node());
    voxelPool = NewPool("VoxelPool", node());

    shadowMesh = std::make_shared<Mesh>();
    master->aoBaker->shadowMeshFilter->SetMesh(shadowMesh);
    master->aoBaker->BakeAo();
}

// Rebuilds the three look-up tables from the corner and square nodes; edgeDict takes just the
// edges without a neighbour.
void Graph::OnEnable() {
    // Still null until OnStart has run, when there is nothing to index.
    if (!squares) return;
    ++groundRevision_;
    cornerDict.clear();
    squareDict.clear();
    edgeDict.clear();
    for (Corner& corner : allCorners()) cornerDict.emplace(corner.hexPos, &corner);
    for (Square& square : allSquares()) {
        squareDict.emplace(square.hexPosSum(), &square);
        for (int8_t edge = 0; edge < 4; ++edge) {
            if (!square.q[edge].square) edgeDict[square.EdgeKey(edge)] = {&square, edge};
        }
    }
}

std::string Graph::Describe(int2 hexPos) {
    return fmt::format("int2({}, {})", hexPos.x, hexPos.y);
}

Corner* Graph::FindCorner(int2 hexPos) const {
    const auto found = cornerDict.find(hexPos);
    return found == cornerDict.end() ? nullptr : found->second;
}

Voxel* Graph::FindVoxel(int2 hexPos, int height) const {
    const Corner* corner = FindCorner(hexPos);
    if (!corner) return nullptr;
    const int index = BinaryTreeSearchVoxel(corner->node(), height);
    return index < 0 ? nullptr : &corner->voxels()[index];
}

int Graph::BinaryTreeSearchCorner(int2 hexPos) const {
    // Compares x first, then y, the order in which the corners are kept.
    const auto key = [](int2 position) { return std::pair(position.x, position.y); };
    return ExtraMath::BinarySearch(allCorners(), key(hexPos),
                                   [&](const Corner& corner) { return key(corner.hexPos); });
}

int Graph::BinaryTreeSearchSquare(float3 pos) const {
    return ExtraMath::BinarySearchTransformX(*squares, pos.x, 0, 0);
}

// Where a square at that position stands, or would.
int Graph::SquareIndexAt(float3 pos) const {
    const int found = BinaryTreeSearchSquare(pos);
    // A miss is the complement of the insertion place: -5 means index 4, since ~(-5) is 4.
    return found < 0 ? ~found : found;
}

int Graph::BinaryTreeSearchVoxel(const Node& cornerTransform, int height) {
    return ExtraMath::BinarySearch(ChildComponents<Voxel>(cornerTransform), height,
                                   [](const Voxel& voxel) -> int { return voxel.height; });
}

Qube::Relation Graph::GetQubeRelation(const Qube& qube, int side) {
    return RelationAcross(qube.square(), qube.level(), side);
}

Qube::Relation6 Graph::GetQubeRelation6(const Qube& qube, uint8_t mask) {
    const Square& square = qube.square();
    const int level = qube.level();
    Qube::Relation6 relations;
    for (int side = 0; side < Qube::kSideCount; ++side) {
        // With a mask of 0b100001, just sides 0 and 5 are looked up.
        if (Bitwise::IsBitSet(mask, side)) relations[side] = RelationAcross(square, level, side);
    }
    return relations;
}

void Graph::QubeUpdated(Qube& qube) {
    // The flag keeps a qube from standing in the queue twice, however often it changes before its
    // turn.
    if (!std::exchange(qube.awaitingGraphUpdate, true)) qubeUpdateQueue.push_back(&qube);
}

// The order is a priority: a later queue waits while an earlier one has work. Qubes thus go to the
// solver only when no corner is waiting to write its blocks into them, and trimming, one corner a
// call, comes last.
bool Graph::Iterate() {
    if (!cornerIntegrationQueue.empty()) {
        IntegrateQueuedCorners();
    } else if (!qubeUpdateQueue.empty()) {
        HandQubesToSolver();
    } else if (!cornerFlowQueue.empty()) {
        TrimFlowDatas(*cornerFlowQueue.back());
        cornerFlowQueue.pop_back();
    } else {
        return false;
    }
    return true;
}

void Graph::IntegrateQueuedCorners() {
    while (!cornerIntegrationQueue.empty()) {
        Corner& corner = *cornerIntegrationQueue.back();
        // Either time is up or the corner could not be integrated yet. It stays in the queue for a
        // later pass.
        if (!master->KeepGoing() || !IntegrateCorner(corner)) return;
        // A corner that was dropped has left the queue with its last block.
        if (corner.integrated()) cornerIntegrationQueue.pop_back();
    }
    // Dropped corners may have shrunk the town, and the pipeline is past its bounds stage.
    if (recalculateHexBounds || recalculateHeightBounds) {
        // Runs until the bounds are settled, without asking KeepGoing.
        while (IterateFocus()) {
        }
    }
}

void Graph::HandQubesToSolver() {
    while (!qubeUpdateQueue.empty() && master->KeepGoing()) {
        Qube& qube = *qubeUpdateQueue.back();
        qubeUpdateQueue.pop_back();
        // A qube may have gone out of use while it waited.
        if (qube.inUse()) master->waveFunctionCollapse->QubeUpdated(qube);
        // Cleared after the solver's call, so a QubeUpdated for this qube from within that call
        // queues nothing.
        qube.awaitingGraphUpdate = false;
        TextureShadowQuad(qube);
    }
    // Once for the batch, even when time ran out halfway, as the quads handled so far have been
    // textured anew.
    BakeShadowMesh();
}

void Graph::TrimFlowDatas(Corner& corner) {
    corner.inFlowUpdateQueue = false;
    size_t levels = 0;
    for (const Square* square : corner.squares) {
        levels = std::max<size_t>(levels, square->qubes().size());
    }
    // Shrinks but never grows: 9 records beside squares of at most 5 qubes become 5, while 12
    // qubes leave the 9. A corner without squares goes to 0.
    corner.flowDatas.resize(std::min(levels, corner.flowDatas.size()));
    // Otherwise every pooled corner comes to keep room for the highest tower, load by load.
    if (levels == 0) corner.flowDatas.shrink_to_fit();
}

}  // namespace Vellmark::Graphs
