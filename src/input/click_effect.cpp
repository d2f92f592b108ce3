/*
 * Answers an edit with particles, sound, shader values and startled birds. The first Click picks
 * the vertex and height from the hover data and hands on to the second, which colours and plays
 * the chips, adds a splash at height 0 or dust above it, and ends with the pop. Splash and pop
 * each borrow a pooled source and set it up anew, since an earlier borrower may have left its own
 * settings.
 */
#include "input/click_effect.h"

#include <cmath>

#include "core/extra_math.h"
#include "economy/game_manager.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "graph/voxel.h"
#include "input/audio_source_pool.h"
#include "input/hover_data.h"
#include "life/bird_flock.h"
#include "render/material_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Qz::Utils::ExtraMath::GetXYZfromXZ;
using Qz::Utils::ExtraMath::SetW;

constexpr float kStartleRadius = 1, kStartleSpeed = 1;
constexpr float kPopVolume = 0.4f;
constexpr float kLowestPitch = 0.4f, kHighestPitch = 2;
// After a pause of this many seconds a new run of pops begins, in the middle of the range. It does
// so far along the wave, which flattens out below 0.
constexpr float kRunPause = 2, kRunStart = 100, kRunStep = 0.2f;

void PlayAt(ParticleSystem& particles, float3 position) {
    particles.node().SetPosition(position);
    particles.Play();
}

}  // namespace

void ClickEffect::Click(const HoverData& target, bool add, const Voxel& voxel) {
    if (add) {
        Click(add, target.dstVert.planePos, target.dstHeight, voxel.type);
    } else {
        Click(add, target.srcVert.planePos, target.srcHeight(), voxel.type);
    }
}

void ClickEffect::Click(bool add, float2 planePos, int height, VoxelType voxelType) {
    // The half lifts the effect above the block's own height: 3 becomes 3.5.
    const float3 center = GetXYZfromXZ(planePos, static_cast<float>(height) + 0.5f);
    particle->shape = {.scale = float3(0.5f)};
    SetColor(voxelType);
    PlayAt(*particle, center);
    if (height == 0) {
        Splash(GetXYZfromXZ(planePos));
    } else {
        PlayAt(*dust, center);
    }
    master->flock->UprootRadius(center, kStartleRadius, kStartleSpeed);
    Shader::globals().Set("_ClickPosTime", SetW(center, Time::time()));
    Shader::globals().Set("_ClickDirSign", float4(0, 0, 0, add ? 1 : -1));
    Pop(add, center);
}

// The particles' shader takes their red for a place in the table of block colours.
void ClickEffect::SetColor(VoxelType voxelType) {
    // Nothing needs setting while the same type comes again; the exchange also remembers the new
    // one.
    if (std::exchange(lastVoxelType, voxelType) == voxelType) return;
    // A type value of 3 with a texture 12 wide gives a red of 0.25.
    const auto columns = static_cast<float>(master->materialMaster->materialTexture->width());
    particle->startColor.r = dust->startColor.r = static_cast<float>(voxelType) / columns;
}

void ClickEffect::Splash(float3 position) const {
    PlayAt(*voxelSplash, position);
    AudioSource& source = master->audioSourcePool->GetAudioSource();
    source.clip = Random::Pick(splashClips);
    source.volume = 1;
    source.pitch = Random::Range(0.5f, 0.8f);
    source.node().SetPosition(position);
    if (GameManager::Instance()->Sound() == 0) source.Play();
}

void ClickEffect::Pop(bool add, float3 position) {
    AudioSource& source = master->audioSourcePool->GetAudioSource();
    source.clip = Random::Pick(addClips);
    source.volume = kPopVolume;
    source.node().SetPosition(position);
    // The pitch is taken before the sound setting is looked at, so a run moves on even while pops
    // are silent.
    const float pitch = NextPitch(add);
    if (GameManager::Instance()->Sound() == 1) return;
    source.pitch = pitch * Time::timeScale();
    source.Play();
}

// Quick adds go one way along a triangle wave, and quick removals the other.
float ClickEffect::NextPitch(bool add) {
    const bool paused = Time::time() - lastClick > kRunPause;
    lastPitch = paused ? kRunStart : lastPitch + (add ? kRunStep : -kRunStep);
    lastClick = Time::time();
    // From 100, 99.5 leaves 1.5, which gives a wave of 0.5 and a pitch of 1.2. The next quick add,
    // at 100.2, gives 0.7 and 1.52; a removal instead, at 99.8, gives 0.3 and 0.88.
    const float wave = std::abs(std::fmod(lastPitch - 0.5f, 2.0f) - 1);
    return Lerp(kLowestPitch, kHighestPitch, Clamp01(wave));
}

}  // namespace Vellmark
