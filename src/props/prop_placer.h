#pragma once

#include <array>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/gfx/resources.h"
#include "engine/math/shapes.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "props/prop_collider.h"

namespace Vellmark {

class Prop;
class WorldMaster;

namespace Graphs {
class ModuleContainer;
class Qube;
}  // namespace Graphs

namespace Props {
class PropNode;
class PropWireAnchor;
template <class T>
class PropRadiusIterator;
}  // namespace Props

// Turns the placements of modules and decors into props, decides which of them show, and takes them
// down again.
//
// An instance goes from its template's pool to a module container (a wire to a container of its
// own), from there to wait for deconstruction, and back to the pool. None is ever destroyed.
class PropPlacer final : public UniqueComponent {
public:
    // The cells of the collision grid: cell c reaches from c * chunkSize to (c + 1) * chunkSize.
    static constexpr float chunkSize = 2;
    static constexpr float chunkHalfSize = chunkSize / 2;
    static constexpr float chunkInvSize = 1 / chunkSize;

    WorldMaster* master = nullptr;
    // The known templates. Others are added when they are first asked for.
    std::vector<const Prop*> srcProps;
    Node* propPoolContainer = nullptr;  // child i is the pool of srcProps[i]
    Node* secondaryPropsContainer = nullptr;
    Node* deconstructionContainer = nullptr;

    // A box in a cell, with what a newcomer's scan of a crowded cell reads of it, so that the scan
    // goes through one array rather than to every box and its node. Its values are plain, without
    // the constructors of the vector types, so that a list moves its entries as one block.
    struct ColliderEntry {
        std::array<float, 3> min, max;  // the box's bounds in the world
        float priority;                 // its node's, which stays while it is listed
        Props::PropCollider::Layer layer;
        Props::PropCollider* box;

        Bounds bounds() const { return {{min[0], min[1], min[2]}, {max[0], max[1], max[2]}}; }
        bool Meets(const Bounds& other) const {
            return min[0] <= other.max.x && min[1] <= other.max.y && min[2] <= other.max.z &&
                   other.min.x <= max[0] && other.min.y <= max[1] && other.min.z <= max[2];
        }
    };
    static_assert(std::is_trivially_copyable_v<ColliderEntry>);
    // The boxes that reach into each cell, by ascending priority; no list is empty. Those of hidden
    // nodes stay listed.
    std::unordered_map<int3, std::vector<ColliderEntry>> colliderDict;

    void OnEnable() override;

    // Instances -----------------------------------------------------------------------------------

    Prop& GetProp(const Prop& srcProp, Node& parent);
    // The mesh in a palette colour, 0 to 14. `srcMesh` may itself be such a variant.
    const MeshPtr& GetMeshWithVoxelType(const MeshPtr& srcMesh, int voxelType);

    // Furnishes those of the qube's containers that have no props yet.
    void PlacePropsInQube(Graphs::Qube& qube);

    // Visibility ----------------------------------------------------------------------------------

    void ChangeHideCount(Props::PropNode& node, bool add);
    // Shows or hides the node as its counts say, and all that follows from it. True if it shows.
    bool RecursiveCheck(Props::PropNode& node0);

    // The collision grid --------------------------------------------------------------------------

    // Takes the cube from -1 to 1 onto the cell.
    static float4x4 GetChunkMatrix(int3 cell);
    // Enters the node's boxes and links it with the nodes they meet. It must not move afterwards.
    void AddColliderToDict(Props::PropNode& node0);
    // The node must be hidden or unmotivated.
    void RemoveColliderFromDict(Props::PropNode& node0);

    // The components T of the shown nodes within the radius.
    template <class T>
    Props::PropRadiusIterator<T> GetPropIterator(float3 pos, float radius) const {
        return Props::PropRadiusIterator<T>(*this, pos, radius);
    }

    // Taking down ---------------------------------------------------------------------------------

    // Hides the container's props now; they go back to their pools in a later stage.
    void RemovePropsFromContainer(Graphs::ModuleContainer& moduleContainer);
    // That stage. False when no prop was waiting.
    bool IterateDeconstructProps();
    // Takes the wires on its anchors with it.
    void ReturnProp(Prop& prop);

    // No wire shows between these two.
    void OnReset();
    void OnDoneResetting();

private:
    class QubeFurnisher;

    Node& PoolOf(const Prop& srcProp);
    void RecursivePropNodeSetup(Props::PropNode* parentNode, Node& part);

    void TurnOn(Props::PropNode& node);
    void TurnOff(Props::PropNode& node);
    void Propagate(const Props::PropNode& node);

    void EnterIntoCell(Props::PropCollider& box, int3 cell);
    void RemoveFromCell(const Props::PropCollider& box, int3 cell);
    void LinkIfMeeting(const Props::PropCollider& newcomer, const Props::PropCollider& other);

    void ReleaseNode(Props::PropNode& node, const Node& srcPart);
    void TakeDownWires(Props::PropWireAnchor& anchor);

    std::unordered_map<const Prop*, Node*> propPools;
    // The colour variants, in groups that each start with their source.
    std::vector<MeshPtr> materialMeshes;
    std::unordered_map<const Mesh*, int> groupStarts_;
    // The nodes that nested checks have yet to look at.
    std::vector<Props::PropNode*> unchecked_;
};

}  // namespace Vellmark
