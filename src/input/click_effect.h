#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "graph/voxel_type.h"

class ParticleSystem;

namespace Vellmark {

class HoverData;
class Voxel;
class WorldMaster;

// The answer to an edit, given at once while the town is still being rebuilt: chips, dust or a
// splash, a pop, a pulse in the shaders, and startled birds.
class ClickEffect final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;
    ParticleSystem* particle = nullptr;  // the chips
    ParticleSystem* voxelSplash = nullptr;
    ParticleSystem* dust = nullptr;
    std::vector<AudioClipPtr> addClips, splashClips;  // neither is empty

    // For the block that a tap on the target has just added or removed.
    void Click(const HoverData& target, bool add, const Voxel& voxel);
    void Click(bool add, float2 planePos, int height, VoxelType voxelType);

private:
    void SetColor(VoxelType voxelType);
    void Splash(float3 position) const;
    void Pop(bool add, float3 position);
    float NextPitch(bool add);

    VoxelType lastVoxelType = VoxelType::Empty;
    float lastClick = 0;
    float lastPitch = 0.5f;  // a place on the wave that the pitch runs along
};

}  // namespace Vellmark
