// Which pieces exist. A wanted bit holds its patch and, until it is composed, its six clusters; a
// cluster holds its three patches until it is done. What nobody holds stays as a cache, until a
// piece is needed somewhere new.
#include <algorithm>

#include "core/extra_math.h"
#include "core/hex/hex_onion_iterator.h"
#include "core/pools.h"
#include "core/scene_functions.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using namespace Qz::Hex;
using namespace Qz::Utils;
using Quads::GridGeneration::GridConstants::hexDistance;

// The patch or cluster at a position: the cached one, or else an empty one, recycled if possible.
template <class Piece>
Piece& Obtain(std::vector<std::unique_ptr<Piece>>& pieces, std::unordered_map<int2, Piece*>& dict,
              int2 hexPos) {
    // A cached piece comes back with its finished work, even if nobody holds it now.
    if (const auto cached = dict.find(hexPos); cached != dict.end()) return *cached->second;

    const auto spare = std::ranges::find_if(
        pieces, [](const auto& piece) { return piece->motivations.count == 0; });
    // The old key has to go while the piece still knows its position, or a look-up there would
    // find a piece that lies elsewhere.
    if (spare != pieces.end()) dict.erase((*spare)->hexPos);
    Piece& piece =
        spare != pieces.end() ? **spare : *pieces.emplace_back(std::make_unique<Piece>());
    // Every other field returns to its default, so the work starts from nothing. Pieces are held
    // by pointer, so their addresses survive growth of the list.
    piece = {.hexPos = hexPos};
    dict.emplace(hexPos, &piece);
    return piece;
}

}  // namespace

bool GridGenerator::IterateFocus() {
    if (!std::exchange(focusUpdated, false)) return false;
    PlanBits(master->graph->genBounds);
    return true;
}

void GridGenerator::PlanBits(const int3x2& region) {
    auto formerlyWanted = ListPool<GridBit*>::Get(bits.size());
    for (GridBit* bit : bits) {
        if (bit->motivations > 0) formerlyWanted.push_back(bit);
    }

    const int3x2 reach{region.c0 - bitExtent, region.c1 + bitExtent};
    const int2 centre = HexMath::GetHex2(HexToPatchHex(ExtraMath::Center(region)));
    // The walk goes one ring past the last that had a position within reach. A hit in ring 2 lets
    // it run through ring 3, and if that has none, it ends there. Starting at 1 tries the first
    // ring even if the centre itself is out of reach.
    int lastRing = 1;
    for (HexOnionIterator walk; walk.layerIndex() <= lastRing; walk.Increment()) {
        const int2 bitPos = centre + hexDistance * walk.dualPos2();
        if (!ExtraMath::Contains(reach, HexMath::GetHex3(bitPos))) continue;
        MotivateBit(bitPos);
        lastRing = walk.layerIndex() + 1;
    }

    // Only now, so that a bit that stays wanted is left as it is.
    for (GridBit* bit : formerlyWanted) UnmotivateBit(*bit);
    // Bits that the index had passed may be wanted now, so the pass starts over.
    bitProcessIndex = 0;
}

bool GridGenerator::IterateBits(const Budget& keepGoing) {
    if (bitProcessIndex >= bits.size()) return false;
    GridBit& bit = *bits[bitProcessIndex];
    // Skipping a bit also counts as a step and returns true. An unfinished bit keeps the index
    // until a later call finds it finished.
    if (bit.motivations == 0 || (bit.done() && bit.patchDone)) {
        ++bitProcessIndex;
    } else {
        IterateBit(bit, keepGoing);
    }
    return true;
}

GridBit& GridGenerator::MotivateBit(int2 bitPos) {
    const auto cached = bitDict.find(bitPos);
    GridBit& bit = cached != bitDict.end() ? *cached->second : MakeBit(bitPos);
    // Only the first motivation takes hold of pieces, as only the last one to go releases them in
    // UnmotivateBit.
    if (bit.motivations++ > 0) return bit;

    MotivatePatch(bitPos);
    bit.node().SetActive(false);
    // What it found finished before may have been recycled since.
    bit.patchDone = false;
    if (bit.needsClusters()) {
        // The clusters counted in an earlier life of the demand may have been recycled, so the
        // count starts again.
        bit.clusterCount = 0;
        for (int corner = 0; corner < 6; ++corner)
            MotivateCluster(bitPos + GetClusterOffset(corner));
    }
    return bit;
}

GridBit& GridGenerator::MakeBit(int2 bitPos) {
    // Takes the first bit that nobody wants. MotivateBit comes here only after a miss, so the new
    // key is not in the dictionary yet.
    const auto spare = std::ranges::find(bits, 0, &GridBit::motivations);
    GridBit& bit = spare != bits.end() ? RecycleBit(**spare) : NewBit();
    bit.hexPos = bitPos;
    bit.node().SetPosition(HexMath::PlaneToWorld(HexToPlane(bitPos)));
    bitDict.emplace(bitPos, &bit);
    return bit;
}

GridBit& GridGenerator::NewBit() {
    const std::string name = "Bit " + std::to_string(bits.size());
    return *bits.emplace_back(&SceneFunctions::GetNewObject<GridBit>(name, *bitContainer));
}

GridBit& GridGenerator::RecycleBit(GridBit& bit) {
    // Must come before MakeBit overwrites the position, which is the key.
    bitDict.erase(bit.hexPos);
    ReturnOverlay(bit);
    bit.verts.clear();
    bit.relaxationSteps = 0;
    bit.state = GridBit::State::Clusters;
    return bit;
}

void GridGenerator::UnmotivateBit(GridBit& bit) {
    if (--bit.motivations > 0) return;
    bit.node().SetActive(false);
    // The same test as in MotivateBit. Whatever turns it false while the bit is wanted has to
    // release the six clusters as well, or they would stay held.
    if (bit.needsClusters()) UnmotivateBitChildren(bit);
    UnmotivatePatch(bit.hexPos);
}

void GridGenerator::UnmotivateBitChildren(const GridBit& bit) {
    for (int corner = 0; corner < 6; ++corner) UnmotivateCluster(ClusterAt(bit, corner));
}

void GridGenerator::MotivatePatch(int2 patchPos) {
    // The count rises at once, because the next Obtain may recycle whatever has a count of 0.
    Obtain(patches, patchDict, patchPos).motivations.AddMotivation();
}

void GridGenerator::UnmotivatePatch(int2 patchPos) {
    PatchAt(patchPos).motivations.RemoveMotivation();
}

void GridGenerator::MotivateCluster(int2 clusterPos) {
    HexCluster& cluster = Obtain(clusters, clusterDict, clusterPos);
    // Two bits that share a cluster raise its count to 1 and then 2; only the first takes the
    // three patches. A finished cluster takes none.
    if (cluster.motivations.AddMotivation() > 1 || cluster.done) return;
    cluster.patchCount = 0;
    for (const int2& patchPos : GetClusterPatches(clusterPos)) MotivatePatch(patchPos);
}

void GridGenerator::UnmotivateCluster(HexCluster& cluster) {
    // Mirrors MotivateCluster: a finished cluster has no hold on patches to give back here.
    if (cluster.motivations.RemoveMotivation() == 0 && !cluster.done)
        UnmotivateClusterChildren(cluster);
}

void GridGenerator::UnmotivateClusterChildren(const HexCluster& cluster) {
    for (const int2& patchPos : GetClusterPatches(cluster.hexPos)) UnmotivatePatch(patchPos);
}

}  // namespace Vellmark
