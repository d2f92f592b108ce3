#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "core/hex/hex_math.h"
#include "core/triplet.h"
#include "grid/grid_constants.h"
#include "grid/grid_pieces.h"
#include "grid/vert.h"

namespace Vellmark {

class WorldMaster;

// Makes the endless grid of irregular quads, a bounded step at a time, where the town needs it.
//
// The plane is tiled by hexagonal patches. The three at each corner are relaxed together as a
// cluster, and a bit blends its own relaxed patch with its six clusters, so that neighbours agree
// along their borders. Saved towns hold only hex positions: no change here may move a vertex.
class GridGenerator final : public UniqueComponent {
public:
    using HexPatch = Quads::GridGeneration::HexPatch;
    using HexCluster = Quads::GridGeneration::HexCluster;
    // Whether the frame has time for more work.
    using Budget = std::function<bool()>;

    // How far beyond the graph's generation region bits are wanted, in hex units.
    static constexpr int bitExtent = 84;
    static constexpr int relaxIterations = 255;
    // Half the diagonal of the unit square that every quad is pulled towards.
    static constexpr float diagonal = 0.70710677f;

    WorldMaster* master = nullptr;
    Node* bitContainer = nullptr;
    // The generation region has changed, and the wanted bits must be planned again.
    bool focusUpdated = true;

    // Every piece made so far, wanted or cached. Others only read them.
    std::vector<GridBit*> bits;
    std::unordered_map<int2, GridBit*> bitDict;
    std::vector<std::unique_ptr<HexPatch>> patches;
    std::unordered_map<int2, HexPatch*> patchDict;
    std::vector<std::unique_ptr<HexCluster>> clusters;
    std::unordered_map<int2, HexCluster*> clusterDict;

    // Positions -----------------------------------------------------------------------------------

    // Unrelaxed, in world x and z.
    static float2 HexToPlane(float3 hexPos) {
        return Qz::Hex::HexMath::HexToPlane(hexPos) *
               Quads::GridGeneration::GridConstants::hexToPlane;
    }
    static float2 HexToPlane(int3 hexPos) { return HexToPlane(float3(hexPos)); }
    static float2 HexToPlane(float2 hexPos) {
        return HexToPlane(Qz::Hex::HexMath::GetHex3(hexPos));
    }
    static float2 HexToPlane(int2 hexPos) { return HexToPlane(float2(hexPos)); }
    static float3 PlaneToHex(float2 planePos) {
        return Qz::Hex::HexMath::PlaneToHex(planePos *
                                            Quads::GridGeneration::GridConstants::planeToHex);
    }
    // What a patch's quads are ordered by.
    static float GetVertCost(float2 hexPos) { return HexToPlane(hexPos).y; }

    // From a patch's centre to one of its corners, which count clockwise and wrap at 6.
    static int2 GetClusterOffset(int corner = 0);
    // From a cluster to the first of its patches.
    static int2 GetPatchOffset(int2 clusterPos);
    static std::array<int2, 3> GetClusterPatches(int2 clusterPos);
    // A cluster, one of whose patches holds the position.
    static int3 GetClosestClusterPos(int3 hexPos);
    // The centre of the nearest patch.
    static int3 HexToPatchHex(float3 hexPos);
    // The centres of the patches that share a grid vertex: those whose bit is set in the mask.
    struct PatchSlots {
        Qz::Utils::Triplet<int3> patchPositions;
        uint8_t mask;
    };
    static PatchSlots HexToPatchHexes(int3 hexPos);

    // Queries -------------------------------------------------------------------------------------

    // Invalid where the grid is not wanted or not ready. Given a budget, it first works on the bits
    // that it needs.
    Quads::Vert GetVertOrIterate(int2 hexPos, const Budget& keepGoing = nullptr);
    // Invalid where the grid is not wanted or not ready.
    Quads::Quad GetQuad(float2 planePos) const;
    // The nearest corner of that quad, without its quads.
    Quads::Vert GetClostestVertPosition(float2 planePos) const;
    // Null unless the bit is wanted, and both it and its patch are done.
    const GridBit* FindReadyBit(int2 bitPos) const;

    // Demand --------------------------------------------------------------------------------------

    // Plans the bits around the graph's generation region; false when that has not changed.
    bool IterateFocus();
    // Makes the bits around a hex box the wanted ones.
    void PlanBits(const int3x2& region);
    // One step towards finishing every wanted bit; false when there is none left.
    bool IterateBits(const Budget& keepGoing);

    GridBit& MotivateBit(int2 bitPos);
    void UnmotivateBit(GridBit& bit);

    // Generation, one step a call -----------------------------------------------------------------

    static int GetSubdivisions(int2 hexPos);
    static void IteratePatch(HexPatch& patch);
    void IterateCluster(HexCluster& cluster, const Budget& keepGoing);
    void IterateBit(GridBit& bit, const Budget& keepGoing);

private:
    GridBit& MakeBit(int2 bitPos);
    GridBit& NewBit();
    GridBit& RecycleBit(GridBit& bit);
    void UnmotivateBitChildren(const GridBit& bit);
    void MotivatePatch(int2 patchPos);
    void UnmotivatePatch(int2 patchPos);
    void MotivateCluster(int2 clusterPos);
    void UnmotivateCluster(HexCluster& cluster);
    void UnmotivateClusterChildren(const HexCluster& cluster);

    HexPatch& PatchAt(int2 patchPos) const { return *patchDict.at(patchPos); }
    HexCluster& ClusterAt(const GridBit& bit, int corner) const {
        return *clusterDict.at(bit.hexPos + GetClusterOffset(corner));
    }
    GridBit* FindWantedBit(int2 bitPos) const;
    const GridBit* FinishBit(int2 bitPos, const Budget& keepGoing);
    bool IsReady(const GridBit& bit) const { return bit.done() && PatchAt(bit.hexPos).done; }

    void MergePatches(HexCluster& cluster) const;
    void RelaxCluster(HexCluster& cluster, const Budget& keepGoing);
    bool AwaitClusters(GridBit& bit, const Budget& keepGoing);
    void ComposeBit(GridBit& bit) const;
    void BuildOverlay(const GridBit& bit) const;
    void ReturnOverlay(const GridBit& bit) const;

    size_t bitProcessIndex = 0;
    // The pulls on each vertex within one relaxation step; all zero between steps.
    std::vector<float2> deltas;
};

}  // namespace Vellmark
