#pragma once

#include "engine/gfx/mesh.h"
#include "engine/scene/component.h"

class CommandBuffer;
class MeshRenderer;

namespace Vellmark {

namespace Graphs {
class Corner;
}
class Voxel;

// Makes the blocks of the latest edit bounce. It draws how each is to move into "_VoxelBounceTex",
// which is laid out like AoBaker's atlases, and gives the edit's time as "_VoxelBounceTime".
class VoxelBounceEffect final : public UniqueComponent {
public:
    MeshRenderer* mf = nullptr;
    ShaderPtr shader;

    RenderTexturePtr tex;
    MeshPtr voxelBounceMesh;

    void OnStart();
    // Opens a new pulse.
    void Begin();
    // Drops the pulse, and ignores changes until the next one opens. For a load, whose blocks
    // nobody sees arrive, and whose fans would pile up from town to town.
    void End();
    void VoxelAdded(const Voxel& voxel, const Graphs::Corner& corner);
    void VoxelPainted(const Voxel& voxel, const Graphs::Corner& corner);
    void VoxelRemoved(const Voxel& voxel, const Graphs::Corner& corner);
    // Appends the drawing of the pulse. One that changed no block draws the former pulse again.
    void AppendBuffer(CommandBuffer& buffer);

private:
    void AddVoxel(const Voxel& voxel, const Graphs::Corner& corner, bool rises);
    void MaybeExecute();

    MaterialPtr material;
    bool open_ = false;
    MeshData pending_;
    int count = 0;  // of changes since the mesh was last filled
};

}  // namespace Vellmark
