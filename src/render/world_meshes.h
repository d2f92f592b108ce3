#pragma once

#include <vector>

#include "engine/gfx/resources.h"
#include "engine/scene/component.h"

class MeshRenderer;

namespace Vellmark {

// Lends meshes, and nodes with a MeshRenderer that show them, so that rebuilding a part of the town
// allocates neither. Its node's children are the parked mesh objects, and nothing else.
class WorldMeshes final : public UniqueComponent {
public:
    // An empty mesh.
    MeshPtr GetMesh();
    // An active mesh object at the origin of `parent`. It may still hold the mesh and material of
    // its last use, so the borrower sets both.
    MeshRenderer& GetMeshFilterOnly(Node& parent);
    // The same with an empty mesh of its own.
    MeshRenderer& GetMeshFilter(Node& parent);

    void ReturnMesh(MeshPtr mesh);
    // Takes back the object but not its mesh, which belongs to someone else.
    void ReturnMeshFilterOnly(MeshRenderer& mf);
    void ReturnMeshFilter(MeshRenderer& mf);

private:
    std::vector<MeshPtr> meshStack;
};

}  // namespace Vellmark
