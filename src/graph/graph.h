#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/shapes.h"
#include "graph/action.h"
#include "graph/corner.h"
#include "graph/qube.h"
#include "graph/square.h"
#include "graph/tally.h"
#include "graph/voxel.h"

namespace Vellmark {
class WorldMaster;
struct SaveData;
}  // namespace Vellmark

namespace Vellmark::Quads {
struct Quad;
struct Vert;
}  // namespace Vellmark::Quads

namespace Vellmark::Graphs {

// The model of the town: its blocks, the grid vertices (corners) and quads (squares) that they use,
// and the cells between them (qubes) that the solver fills. All four are scene objects below this
// one, which only the graph links and recycles. It stands at the world's origin.
//
// A corner's first block needs the grid around it, which may take frames to make. Until then the
// corner waits in a queue: it holds blocks, but no qube knows of them.
class Graph final : public UniqueComponent {
public:
    // Half the widest town, and how far around a town there is grid, in cube units.
    static constexpr int borderExtent = 256;
    static constexpr int genExtent = 96;

    enum class LoadState {
        Begin,
        RemoveExistingVoxels,
        ClearQubes,
        LoadNewVoxels,
        ApplyActions,
        Finished
    };

    struct QubeContext {
        Qube* qube = nullptr;
        Square* square = nullptr;
        std::array<float2, 4> p{};  // the plane positions of the square's corners
        int level = -1;
    };

    WorldMaster* master = nullptr;

    // The rest is for others to read.

    Node* corners = nullptr;  // by hex x, then y
    Node* squares = nullptr;  // by world x
    Node* cornerPool = nullptr;
    Node* squarePool = nullptr;
    Node* qubePool = nullptr;
    Node* voxelPool = nullptr;

    std::unordered_map<int2, Corner*> cornerDict;
    std::unordered_map<int2, Square*> squareDict;
    // The edges with no square across, by the hex positions that they run from and to.
    std::unordered_map<int2x2, Square::Relation> edgeDict;

    // All served from the end.
    std::vector<Corner*> cornerIntegrationQueue;
    std::vector<Qube*> qubeUpdateQueue;
    std::vector<Corner*> cornerFlowQueue;

    // For the occlusion bake: a level quad at the foot of every qube above the sea, textured with
    // the entry of AoBaker::marchingSquaresTex for its lower corners.
    MeshPtr shadowMesh;
    Bounds shadowMeshBounds = Bounds::FromCenterSize(float3(0), float3(0));

    // Boxes of cube positions, both ends included.
    int3x2 bounds;      // the corners that hold blocks; one point while there are none
    int3x2 border;      // what could still join the town
    int3x2 genBounds;   // where the grid is wanted
    int3x2 viewBounds;  // where blocks may be placed
    // The highest block's height plus one.
    int boundsHeight = 0;
    bool boundsUpdated = true;
    bool recalculateHexBounds = false;
    bool recalculateHeightBounds = false;

    LoadState loadState = LoadState::Begin;

    void OnStart();
    void OnEnable() override;

    // Look-ups ------------------------------------------------------------------------------------

    bool anyVoxels() const { return voxelCount_ > 0; }
    int voxelCount() const { return voxelCount_; }
    ChildComponents<Corner> allCorners() const { return ChildComponents<Corner>(*corners); }
    ChildComponents<Square> allSquares() const { return ChildComponents<Square>(*squares); }
    // Moves whenever a square comes or goes, or a column gains or loses its lowest qube.
    uint32_t groundRevision() const { return groundRevision_; }

    // Null when there is none.
    Corner* FindCorner(int2 hexPos) const;
    Voxel* FindVoxel(int2 hexPos, int height) const;

    // The child's index, or the complement of the index that it would get.
    int BinaryTreeSearchCorner(int2 hexPos) const;
    int BinaryTreeSearchSquare(float3 pos) const;
    static int BinaryTreeSearchVoxel(const Node& cornerTransform, int height);

    // Throws std::out_of_range unless `side` is 0 to 5.
    static Qube::Relation GetQubeRelation(const Qube& qube, int side);
    // Sides whose bit is clear are left empty.
    static Qube::Relation6 GetQubeRelation6(const Qube& qube, uint8_t mask);

    // Edits ---------------------------------------------------------------------------------------

    // Null when the place is taken, which is logged, or turns out at once to be no grid vertex.
    // `set` becomes Voxel::Set.
    Voxel* AddVoxel(int2 hexPos, uint8_t height, VoxelType voxelType, bool instantIntegration,
                    bool set);
    // A tap leaves a sample town's own blocks standing.
    void RemoveVoxel(Voxel& voxel, bool byTap);
    // Ground blocks stay as they are.
    void PaintVoxel(Voxel& voxel, VoxelType newType, Corner* corner = nullptr);
    // `playEffect` is for undo and redo: the change shows at once, and the block count follows it.
    void ApplyAction(const Action& action, bool playEffect);

    // Has the qube handed to the solver in the next pass.
    void QubeUpdated(Qube& qube);
    // A step through the three queues. False when they are empty.
    bool Iterate();

    // Bounds --------------------------------------------------------------------------------------

    // A step of bringing the bounds, and all that follows them, up to date. False when they are.
    bool IterateFocus();
    bool IsCoordinateAllowed(int2 hexPos) const;
    void SetEmptyBoundsCenter(int2 centerPos);

    // Saving and loading --------------------------------------------------------------------------

    // Replaces the record's corners and blocks.
    void Save(SaveData& saveData) const;
    void BeginLoad(const SaveData& saveData);
    // A step of turning the shown town into the saved one; blocks that both have stay. False once
    // it is done. The edit history serves as work list meanwhile. An unsound record is logged and
    // changes nothing.
    bool IterateLoad(const SaveData& saveData);

    // Point queries -------------------------------------------------------------------------------

    QubeContext GetQubeWithContext(float3 worldPos) const;
    // Where there is no qube, only the sea is solid.
    NormalCoverage SampleNormalCoverage(float3 worldPos) const;
    // In the qube that the node belongs to.
    static NormalCoverage SampleNormalCoverage(float3 worldPos, const Node& qubeChild);
    static NormalCoverage SampleNormalCoverage(float3 worldPos, const Qube* qube);

private:
    // graph.cpp
    static std::string Describe(int2 hexPos);
    int SquareIndexAt(float3 pos) const;
    void IntegrateQueuedCorners();
    void HandQubesToSolver();
    static void TrimFlowDatas(Corner& corner);

    // graph_corners.cpp
    Corner& GetOrCreateCorner(int2 hexPos);
    bool IntegrateCorner(Corner& corner);
    void DropInvalidCorner(Corner& corner);
    Square& GetOrCreateSquare(const Quads::Quad& quad);
    Square& TakeSquare(float3 position);
    void LinkEdge(Square& square, int edge);
    void DisintegrateCorner(Corner& corner);
    void ReleaseSquare(Square& square);
    void UnlinkEdge(Square& square, int edge);
    void ReleaseCorner(Corner& corner);

    // graph_edits.cpp
    Voxel& GetVoxel();
    void OpenColumn(Corner& corner, bool instantIntegration);
    void CloseColumn(Corner& corner);
    void IntegrateVoxel(Voxel& voxel, Corner& corner);
    void DisintegrateVoxel(Voxel& voxel, Corner& corner);
    void WriteCornerValue(const Square& square, const Corner& corner, int height, VoxelType value);
    void QueueForTrimming(Corner& corner);

    // graph_qubes.cpp
    Qube& AddQube(Square& square);
    Qube& TakeQube();
    void RemoveEmptyQubes(Square& square);
    void PlaceShadowQuad(const Qube& qube);
    void HideShadowQuad(const Qube& qube);
    void TextureShadowQuad(const Qube& qube);
    void BakeShadowMesh();

    // graph_bounds.cpp
    void NoteColumnOpened(int2 hexPos);
    void NoteColumnClosed(int2 hexPos);
    void NoteVoxelAdded(int height);
    void NoteVoxelRemoved(int height);
    void SetBounds(const int3x2& box);
    void SetBoundsHeight(int height);
    int3x2 MeasureBounds() const;
    void DeriveRegions();
    void PublishBounds();

    // graph_saving.cpp
    void EnterLoadState(LoadState state);
    void ListRemovals();
    bool IterateClearQubes();
    void ListDifferences(const SaveData& saveData);
    bool IterateApplyActions();

    uint32_t qubeIterator = 0;
    uint32_t squareIterator = 0;

    int voxelCount_ = 0;
    uint32_t groundRevision_ = 0;
    Tally voxelHeights_;
    // The cube coordinates of the corners that hold blocks, by axis.
    std::array<Tally, 3> columnCoordinates_;
};

}  // namespace Vellmark::Graphs
