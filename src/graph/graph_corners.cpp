// Hooking a corner into the grid, with its squares, and unhooking it.
#include <algorithm>

#include "core/extra_math.h"
#include "core/scene_functions.h"
#include "engine/base/log.h"
#include "engine/gfx/mesh.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "modules/module_math.h"
#include "render/world_meshes.h"
#include "world/world_master.h"

namespace Vellmark::Graphs {

using namespace Qz::Utils;
using Quads::Quad;
using Quads::Vert;

namespace {

// A block's collider, from its centre.
constexpr float kColliderBottom = -0.5f - ModuleMath::arbitraryGroundOffset;
constexpr float kColliderTop = 0.5f - ModuleMath::arbitraryGroundOffset;
// The foot of the unit cell, from its qube's position.
constexpr float kCellFoot = -0.5f + ModuleMath::arbitraryWaterOffset;

int2x2 Reversed(const int2x2& edge) {
    return {edge.c1, edge.c0};
}

// In degrees, from the edge that arrives at corner k to the one that leaves it.
float SignedCornerAngle(const Square& square, int k) {
    // Taken on hex positions, so relaxation does not change the result, and ReleaseSquare can
    // subtract the amount that GetOrCreateSquare added.
    const int2 here = square.c[k]->hexPos;
    const float2 from(square.c[(k + 3) % 4]->hexPos - here);
    const float2 to(square.c[(k + 1) % 4]->hexPos - here);
    const float cross = ExtraMath::Cross2(from, to);
    // The arc tangent of the absolute cross gives 0 to 180 degrees, and the sign comes back below:
    // cross -1 with dot 0 yields -90, cross 0 with a negative dot yields 180.
    const float degrees = glm::degrees(std::atan2(std::abs(cross), glm::dot(from, to)));
    return cross < 0 ? -degrees : degrees;
}

std::array<float4x4, 4> CornerFrames(const Quad& quad) {
    const std::array alongX{quad.p1 - quad.p0, quad.p2 - quad.p3};
    const std::array alongZ{quad.p3 - quad.p0, quad.p2 - quad.p1};
    const auto frame = [&](float2 corner, float2 x, float2 z) {
        return float4x4(ExtraMath::GetXYZWfromXZ(x, 0, 0), float4(kUp, 0),
                        ExtraMath::GetXYZWfromXZ(z, 0, 0),
                        ExtraMath::GetXYZWfromXZ(corner - quad.planePos(), kCellFoot, 1));
    };
    // Each frame takes the two sides that meet at its corner, so p2 pairs the side from p3 with
    // the side from p1. Its origin is relative to the quad's centre.
    return {frame(quad.p0, alongX[0], alongZ[0]), frame(quad.p1, alongX[0], alongZ[1]),
            frame(quad.p2, alongX[1], alongZ[1]), frame(quad.p3, alongX[1], alongZ[0])};
}

// Keeps a corner's squares sorted by their direction from it, from -pi to pi, with 0 along z and a
// quarter turn along x. Both nodes must have their positions before this runs.
void InsertByHeading(Corner& corner, Square& square) {
    const auto heading = [&](const Square* other) {
        const float3 offset = other->node().localPosition() - corner.node().localPosition();
        return std::atan2(offset.x, offset.z);
    };
    const auto place = std::ranges::upper_bound(corner.squares, heading(&square), {}, heading);
    corner.squares.insert(place, &square);
}

// The side of a prism through the centres of the quads around the vertex.
void BuildColliderBand(MeshData& band, const Vert& vert) {
    // The band must start empty, as indices wrap at this count. With four quads the last one
    // starts at vertex 6, and its steps 2 and 3 give 8 and 9, which wrap to 0 and 1 and close the
    // ring.
    const int vertexCount = 2 * vert.quadCount;
    for (const Quad& quad : vert.quads()) {
        const int first = band.vertexCount();
        const float2 offset = quad.planePos() - vert.planePos;
        band.positions.push_back(ExtraMath::GetXYZfromXZ(offset, kColliderBottom));
        band.positions.push_back(ExtraMath::GetXYZfromXZ(offset, kColliderTop));
        for (const int step : {0, 1, 2, 2, 1, 3}) {
            band.triangles.push_back((first + step) % vertexCount);
        }
    }
}

void BuildOutline(Corner& corner, const Vert& vert) {
    for (const Quad& quad : vert.quads()) {
        const int k = quad.IndexOf(vert.hexPos);
        // The corner at k + 3 is left out, because the neighbouring quad supplies it as its own k
        // + 1.
        corner.blitVerts.push_back(quad.GetPlanePos((k + 1) % 4) - vert.planePos);
        corner.blitVerts.push_back(quad.GetPlanePos((k + 2) % 4) - vert.planePos);
    }
}

}  // namespace

Corner& Graph::GetOrCreateCorner(int2 hexPos) {
    if (Corner* existing = FindCorner(hexPos)) return *existing;

    if (cornerPool->childCount() == 0) SceneFunctions::GetNewObject<Corner>(*cornerPool);
    Corner& corner = cornerPool->lastChild().Get<Corner>();
    // A miss comes back as the complement of the insertion place, so -4 means 3. It is asked
    // before the corner joins the sorted children.
    const int index = ~BinaryTreeSearchCorner(hexPos);
    corner.hexPos = hexPos;
    corner.node().SetName("Corner " + Describe(hexPos));
    corner.node().SetParent(*corners);
    corner.node().SetSiblingIndex(index);
    cornerDict.emplace(hexPos, &corner);
    return corner;
}

// False while the grid around the corner is still being generated.
bool Graph::IntegrateCorner(Corner& corner) {
    const Vert vert = master->grid->GetVertOrIterate(corner.hexPos, master->budget());
    if (!vert.validPosition()) return false;
    if (!vert.full()) {
        // Dropping can release the corner, and returning true keeps OpenColumn from queueing it.
        DropInvalidCorner(corner);
        return true;
    }
    // motivations counts the integrated corners that need the square; DisintegrateCorner counts it
    // down and releases the square at zero.
    for (const Quad& quad : vert.quads()) ++GetOrCreateSquare(quad).motivations;
    corner.colliderMesh = master->worldMeshes->GetMesh();
    BuildColliderBand(corner.colliderMesh->Edit(), vert);
    BuildOutline(corner, vert);
    // Comes last, since IntegrateVoxel hands out the collider mesh and writes into the squares
    // made above.
    for (Voxel& voxel : corner.voxels()) IntegrateVoxel(voxel, corner);
    return true;
}

void Graph::DropInvalidCorner(Corner& corner) {
    Log::Info("Removing invalid corner at {}", Describe(corner.hexPos));
    while (!corner.voxels().empty()) RemoveVoxel(corner.voxels().back(), false);
}

Square& Graph::GetOrCreateSquare(const Quad& quad) {
    Square*& entry = squareDict[quad.hexPosSum()];
    if (entry) return *entry;

    Square& square = TakeSquare(ExtraMath::GetXYZfromXZ(quad.planePos()));
    entry = &square;
    square.quadIndex = quad.quadIndex;
    square.m = CornerFrames(quad);
    for (int k = 0; k < 4; ++k) {
        Corner& corner = GetOrCreateCorner(quad.GetVert(k));
        corner.node().SetLocalPosition(ExtraMath::GetXYZfromXZ(quad.GetPlanePos(k)));
        square.SetCorner(k, corner);
        InsertByHeading(corner, square);
    }
    // A second pass, because an edge key and an angle need the hex positions of neighbouring
    // corners, which the first pass sets.
    for (int k = 0; k < 4; ++k) {
        LinkEdge(square, k);
        square.c[k]->angle += SignedCornerAngle(square, k);
    }
    return square;
}

Square& Graph::TakeSquare(float3 position) {
    if (squarePool->childCount() == 0) {
        const std::string name = fmt::format("Square {}", squareIterator);
        SceneFunctions::GetNewObject<Square>(name, *squarePool).index = squareIterator++;
    }
    Node& object = squarePool->lastChild();
    const int index = SquareIndexAt(position);
    object.SetLocalPosition(position);
    object.SetParent(*squares);
    object.SetSiblingIndex(index);
    ++groundRevision_;
    return object.Get<Square>();
}

void Graph::LinkEdge(Square& square, int edge) {
    // The neighbour runs the shared edge the other way.
    const auto open = edgeDict.find(Reversed(square.EdgeKey(edge)));
    // edgeDict holds only edges with a square on one side. The first square leaves its edge there,
    // and the second finds it, links both ways and takes the entry out.
    if (open == edgeDict.end()) {
        edgeDict[square.EdgeKey(edge)] = {&square, static_cast<int8_t>(edge)};
        return;
    }
    const auto [neighbour, edgeInNeighbour] = open->second;
    square.SetRelation(edge, edgeInNeighbour, neighbour);
    neighbour->SetRelation(edgeInNeighbour, edge, &square);
    edgeDict.erase(open);
}

void Graph::DisintegrateCorner(Corner& corner) {
    // Backwards, because ReleaseSquare erases the square from this very list.
    for (int i = std::ssize(corner.squares) - 1; i >= 0; --i) {
        Square& square = *corner.squares[i];
        if (--square.motivations == 0) ReleaseSquare(square);
    }
    master->worldMeshes->ReturnMesh(std::exchange(corner.colliderMesh, nullptr));
    corner.blitVerts.clear();
}

void Graph::ReleaseSquare(Square& square) {
    for (int k = 0; k < 4; ++k) {
        UnlinkEdge(square, k);
        Corner& corner = *square.c[k];
        std::erase(corner.squares, &square);
        // Back to a plain 0 with the last square, so rounding left by the sums does not carry
        // over.
        corner.angle = corner.squares.empty() ? 0 : corner.angle - SignedCornerAngle(square, k);
        if (corner.unused()) ReleaseCorner(corner);
    }
    squareDict.erase(square.hexPosSum());
    square.node().SetParent(*squarePool);
    ++groundRevision_;
}

void Graph::UnlinkEdge(Square& square, int edge) {
    const Square::Relation link = std::exchange(square.q[edge], Square::Relation::empty());
    // Without a neighbour the edge still stood open in edgeDict. With one, the neighbour's side
    // becomes open again, under its own direction of the edge.
    if (!link.square) {
        edgeDict.erase(square.EdgeKey(edge));
        return;
    }
    link.square->q[link.indexInOther] = Square::Relation::empty();
    edgeDict[Reversed(square.EdgeKey(edge))] = link;
}

// Leaves hexPos as it is, since ReleaseSquare still reads it for the remaining corners of the
// square; CloseColumn clears it only after this call.
void Graph::ReleaseCorner(Corner& corner) {
    cornerDict.erase(corner.hexPos);
    corner.node().SetParent(*cornerPool);
}

}  // namespace Vellmark::Graphs
