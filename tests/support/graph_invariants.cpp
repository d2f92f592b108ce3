/*
 * Audits a whole Graph against the rules that tie its records to its blocks, and reports the first
 * one that fails. It goes over the corners, then the squares with their edges and qubes, then the
 * pools, and tallies blocks, open edges, waiting items and shadow quads on the way. The last step
 * compares these tallies with the graph's dictionaries, queues and shadow mesh, so it has to
 * follow the others. Expected counts and corner values are worked out afresh from the corners'
 * blocks.
 */
#include "support/graph_invariants.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/gfx/mesh.h"
#include "engine/physics/collider.h"
#include "graph/graph.h"

namespace {

using namespace Vellmark;
using namespace Vellmark::Graphs;

// An Audit is good for one run: its tallies start at zero and nothing resets them.
class Audit {
public:
    explicit Audit(const Graph& graph) : graph_(graph) {}

    // Empty when there is none.
    std::string FirstFault() {
        for (const Corner& corner : graph_.allCorners()) CheckCorner(corner);
        for (const Square& square : graph_.allSquares()) CheckSquare(square);
        CheckPools();
        CheckTotals();
        return fault_;
    }

private:
    // Keeps the first failure and ignores later ones, but does not stop the audit. Code after a
    // failed rule still runs, so set subject_ before the first rule about an object and don't
    // count on an earlier rule having held.
    void Require(bool holds, const char* rule) {
        if (holds || !fault_.empty()) return;
        fault_ = fmt::format("{}: {}", subject_ ? subject_->name() : "the graph", rule);
    }

    // A block counts for the cells around it only once its corner is integrated.
    static const Voxel* WrittenVoxel(const Corner& corner, int height) {
        const int index = Graph::BinaryTreeSearchVoxel(corner.node(), height);
        return corner.integrated() && index >= 0 ? &corner.voxels()[index] : nullptr;
    }

    // Below height 0 all is water. A block at height 0 reads as ground whatever its own type;
    // higher blocks give their type.
    static VoxelType ExpectedValue(const Corner& corner, int height) {
        if (height < 0) return VoxelType::Water;
        const Voxel* voxel = WrittenVoxel(corner, height);
        return !voxel ? VoxelType::Empty : height == 0 ? VoxelType::Ground : voxel->type;
    }

    // Counts with repeats: a block counts once for every square that its corner shares with this
    // one, and the corner's own blocks once per square. With three squares and a single block, its
    // own at height 0, levels 0 and 1 both count 3 and level 2 counts 0.
    static int BlocksAround(const Corner& corner, int lowest, int highest) {
        int count = 0;
        for (const Square* square : corner.squares) {
            for (const Corner* other : square->c) {
                for (int h = lowest; h <= highest; ++h) count += WrittenVoxel(*other, h) != nullptr;
            }
        }
        return count;
    }

    void CheckCorner(const Corner& corner) {
        subject_ = &corner.node();
        Require(graph_.FindCorner(corner.hexPos) == &corner, "filed under its position");
        // The sibling index doubles as the index into allCorners. The comparison is strict, by x
        // and then y, so it also rules out two corners at one position.
        if (const int index = corner.node().siblingIndex(); index > 0) {
            const int2 before = graph_.allCorners()[index - 1].hexPos;
            Require(std::pair(before.x, before.y) < std::pair(corner.hexPos.x, corner.hexPos.y),
                    "in order");
        }
        const bool hasBlocks = !corner.voxels().empty();
        Require(hasBlocks || !corner.squares.empty(), "holds a block or belongs to a square");
        Require(hasBlocks || !corner.integrated(), "integrated only while it holds a block");
        const bool waiting = hasBlocks && !corner.integrated();
        // Works both ways: a corner with blocks that aren't integrated must be queued, and one
        // that is bare or integrated must not be.
        Require(waiting == queuedCorners_.contains(&corner), "integrated or queued");
        waitingCorners_ += waiting;
        cornersToTrim_ += corner.inFlowUpdateQueue;
        for (const Square* square : corner.squares) {
            Require(square->node().parent() == graph_.squares && square->IndexOf(corner) < 4,
                    "lists only its own squares");
        }
        Require(corner.blitVerts.size() == (corner.integrated() ? 2 * corner.squares.size() : 0),
                "two outline points for each square");
        CheckColumn(corner);
        CheckLevels(corner);
    }

    void CheckColumn(const Corner& corner) {
        // Starting at -1 makes the first block's height at least 0. The exchange compares with the
        // former height while storing the new one, so 0, 2, 5 passes and 0, 2, 2 fails.
        int below = -1;
        for (const Voxel& voxel : corner.voxels()) {
            Require(std::exchange(below, voxel.height) < voxel.height, "blocks ascend");
            Require(voxel.node().localPosition().y == voxel.height + 0.5f,
                    "blocks at their height");
            Require(voxel.node().Get<MeshCollider>().mesh() == corner.colliderMesh,
                    "blocks share its collider");
            ++voxels_;
        }
        // After the loop this is the top block's height, or -1 without blocks. A top at 5 needs at
        // least six records, for levels 0 to 5.
        Require(!corner.integrated() || below < std::ssize(corner.flowDatas), "a record a block");
    }

    void CheckLevels(const Corner& corner) {
        for (int level = 0; level < std::ssize(corner.flowDatas); ++level) {
            const FlowData& record = corner.flowDatas[level];
            Require(record.voxel == WrittenVoxel(corner, level), "records name their blocks");
            Require(record.neighbourCount == BlocksAround(corner, level - 1, level + 1),
                    "neighbours counted");
        }
        Require(corner.groundCoverage == BlocksAround(corner, 0, 0), "ground counted");

        // A corner needs as many records as its tallest square has qubes, or none without squares.
        // Surplus records are allowed only while the corner waits in the trimming queue.
        int levels = 0;
        for (const Square* square : corner.squares) {
            levels = std::max(levels, square->qubes().size());
        }
        Require(corner.inFlowUpdateQueue || std::ssize(corner.flowDatas) == levels,
                "records trimmed");
    }

    void CheckSquare(const Square& square) {
        subject_ = &square.node();
        const auto entry = graph_.squareDict.find(square.hexPosSum());
        Require(entry != graph_.squareDict.end() && entry->second == &square,
                "filed under its sum");
        const int index = square.node().siblingIndex();
        // Unlike corners, squares may tie here, since equal x positions are accepted.
        Require(
            index == 0 || graph_.squares->child(index - 1).position().x <= subject_->position().x,
            "in order");

        // Corners whose blocks aren't integrated yet add neither to the motivations nor to the
        // height. With the highest integrated block at 3, the square has five qubes, levels 0 to
        // 4.
        int integrated = 0, top = 0;
        for (const Corner* corner : square.c) {
            Require(graph_.FindCorner(corner->hexPos) == corner, "its corners are in use");
            Require(std::ranges::count(corner->squares, &square) == 1, "its corners list it");
            if (!corner->integrated() || corner->voxels().empty()) continue;
            ++integrated;
            top = std::max<int>(top, corner->voxels().back().height);
        }
        Require(integrated > 0 && square.motivations == integrated, "counts integrated corners");
        Require(square.qubes().size() == top + 2, "qubes reach just above its highest block");
        for (int edge = 0; edge < 4; ++edge) CheckEdge(square, edge);
        Require(!square.QubeAt(square.qubes().size()), "no qube above its top");
        for (const Qube& qube : square.qubes()) {
            Require(&qube.square() == &square && qube.level() == qube.node().siblingIndex() &&
                        square.QubeAt(qube.level()) == &qube,
                    "its qubes know their places");
            CheckQube(qube);
        }
    }

    void CheckEdge(const Square& square, int edge) {
        // The cast only serves to build a Relation for comparing; the square isn't changed through
        // it.
        const Square::Relation self{const_cast<Square*>(&square), static_cast<int8_t>(edge)};
        const int2x2 key = square.EdgeKey(edge);
        // Two neighbours name their shared edge with its ends swapped, so one's key is the other's
        // with the columns exchanged.
        const int2x2 reversed{key.c1, key.c0};
        if (const auto [neighbour, back] = square.q[edge]; neighbour) {
            Require(neighbour->q[back] == self, "links are mutual");
            Require(neighbour->EdgeKey(back) == reversed, "linked along a shared edge");
            return;
        }
        // An edge without a neighbour must wait under its own key. If the reversed key were filed
        // too, two squares would share the edge without being linked.
        const auto entry = graph_.edgeDict.find(key);
        Require(entry != graph_.edgeDict.end() && entry->second == self, "open edges are filed");
        Require(!graph_.edgeDict.contains(reversed), "neighbours are linked");
        ++openEdges_;
    }

    void CheckQube(const Qube& qube) {
        subject_ = &qube.node();
        Require(qube.existanceIndex % 2 == 0, "even while in use");
        // Values 0 to 3 are the square's corners at the qube's lower height, 4 to 7 the same
        // corners one higher. For level 2, k = 1 is corner 1 at height 1 and k = 5 is corner 1 at
        // height 2.
        for (int k = 0; k < 8; ++k) {
            const VoxelType value =
                ExpectedValue(*qube.square().c[k % 4], qube.level() - 1 + k / 4);
            Require(qube.CornerValue(k) == value, "corner values describe the blocks");
            // Despite its name, voxelCount is a bit mask. Water counts as occupied, so a level 0
            // qube has bits 0 to 3 set; ground on corner 2 alone adds bit 6, giving 15 + 64 = 79.
            Require((qube.voxelCount >> k & 1) == (value != VoxelType::Empty), "occupancy");
        }
        CheckShadowQuad(qube);
    }

    // Runs for qubes in use and parked ones alike, since both keep their quad in the shared mesh.
    // Index 3 owns vertices 12 to 15 and the six triangle entries from 18 on: 12, 13, 14, 14, 15,
    // 12.
    void CheckShadowQuad(const Qube& qube) {
        qubesToUpdate_ += qube.awaitingGraphUpdate;
        const MeshData& mesh = graph_.shadowMesh->data();
        const int first = 4 * static_cast<int>(qube.index);
        Require(qubeIndices_.insert(qube.index).second, "a shadow quad of its own");
        const std::array triangles{first, first + 1, first + 2, first + 2, first + 3, first};
        for (int i = 0; i < 6; ++i) {
            Require(mesh.triangles.at(6 * qube.index + i) == triangles[i], "shadow triangles");
        }
        for (int k = 0; k < 4; ++k) {
            const float3 vertex = mesh.positions.at(first + k);
            // At level 2 the quad lies 1.5 above the corners' nodes. Level 0 and parked qubes have
            // all four vertices at the origin, which leaves triangles without area.
            if (qube.inUse() && qube.level() > 0) {
                const float3 foot = qube.square().c[k]->node().position();
                // Two patches may give a shared vertex positions that differ in the last bits.
                Require(glm::distance(vertex, foot + kUp * (qube.level() - 0.5f)) < 0.1f,
                        "shadow quad at its foot");
            } else {
                Require(vertex == float3(0), "no shadow");
            }
        }
    }

    void CheckPools() {
        for (const Qube& qube : ChildComponents<Qube>(*graph_.qubePool)) {
            subject_ = &qube.node();
            // The parity of existanceIndex tells the two states apart: odd in the pool, even in a
            // square.
            Require(qube.existanceIndex % 2 == 1, "odd while parked");
            Require(qube.node().childCount() == 0, "shows nothing while parked");
            CheckShadowQuad(qube);
        }
        for (const Corner& corner : ChildComponents<Corner>(*graph_.cornerPool)) {
            subject_ = &corner.node();
            Require(corner.unused() && corner.angle == 0 && corner.groundCoverage == 0,
                    "bare while parked");
            // A corner may be parked while still in the trimming queue, so the tally has to
            // include the pool.
            cornersToTrim_ += corner.inFlowUpdateQueue;
        }
        subject_ = graph_.voxelPool;
        for (const Node& voxel : graph_.voxelPool->children()) {
            Require(!voxel.Get<MeshCollider>().mesh(), "idle blocks have no collider");
        }
    }

    void CheckTotals() {
        subject_ = nullptr;
        // Each corner was already found under its own position, so equal sizes mean that no key is
        // left over. The same holds for squares and open edges.
        Require(std::ssize(graph_.cornerDict) == graph_.allCorners().size(), "no stray corner key");
        Require(std::ssize(graph_.squareDict) == graph_.allSquares().size(), "no stray square key");
        Require(std::ssize(graph_.edgeDict) == openEdges_, "no stray edge key");
        Require(graph_.voxelCount() == voxels_, "counts its blocks");
        // Membership was checked through a set, which hides repeats; comparing the queue's length
        // catches a corner queued twice.
        Require(std::ssize(graph_.cornerIntegrationQueue) == waitingCorners_, "corner queue");
        Require(std::ssize(graph_.qubeUpdateQueue) == qubesToUpdate_, "qube queue");
        Require(std::ssize(graph_.cornerFlowQueue) == cornersToTrim_, "trimming queue");
        const MeshData& mesh = graph_.shadowMesh->data();
        // The indices are distinct, so with sizes that match exactly they fill the mesh without
        // gaps.
        const size_t quads = qubeIndices_.size();
        Require(mesh.positions.size() == 4 * quads && mesh.uv0.size() == 4 * quads &&
                    mesh.triangles.size() == 6 * quads,
                "one shadow quad for each qube");
    }

    // Must stay declared before queuedCorners_, whose initializer reads it.
    const Graph& graph_;
    const std::set<const Corner*> queuedCorners_{graph_.cornerIntegrationQueue.begin(),
                                                 graph_.cornerIntegrationQueue.end()};
    const Node* subject_ = nullptr;
    std::string fault_;
    std::set<uint32_t> qubeIndices_;
    int voxels_ = 0, openEdges_ = 0, waitingCorners_ = 0, qubesToUpdate_ = 0, cornersToTrim_ = 0;
};

}  // namespace

testing::AssertionResult IsSound(const Graph& graph) {
    const std::string fault = Audit(graph).FirstFault();
    if (fault.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "broken at " << fault;
}
