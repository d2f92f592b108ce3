/*
 * Builds the nodes for gulls, butterflies and the effects of an edit below the world's node and
 * stores the resulting components in the world master. Each flock gets its pose meshes, a template
 * to make animals from, and two parents, one for live animals and one for parked ones. The click
 * effect gets three particle systems, of which the chips also drive a sound component. Numbers
 * that shape the particles are set here, while the components decide when to use them.
 */
#include "layout/world_life.h"

#include "content/life/butterfly_poses.h"
#include "content/life/gull.h"
#include "content/life/particle_meshes.h"
#include "content/materials.h"
#include "content/sounds/world_sounds.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "input/audio_source_pool.h"
#include "input/click_effect.h"
#include "input/click_particle_sound.h"
#include "life/bird.h"
#include "life/butterfly.h"
#include "life/individuality.h"
#include "world/layer_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using namespace Life;

constexpr float kSeaWidth = 1e6f, kSeaDepth = 100;
// Larger than life, to be seen from where the whole town is.
constexpr float kGullScale = 1.25f;

AudioSource* AddSource(Node& parent) {
    auto& source = parent.AddChild("Sound").Add<AudioSource>();
    source.inWorld = true;
    return &source;
}

Node* AddParking(Node& parent) {
    Node& parking = parent.AddChild("Parked");
    // The node is inactive, so whatever is parked below it is inactive too, without being switched
    // off one by one.
    parking.SetActive(false);
    return &parking;
}

ParticleSystem& AddParticles(Node& parent, const char* name, MeshPtr mesh, MaterialPtr material) {
    auto& particles = parent.AddChild(name).Add<ParticleSystem>();
    particles.mesh = std::move(mesh);
    particles.material = std::move(material);
    return particles;
}

// What tells a falling particle that it has reached the sea.
LayerMask AddWaterTrigger(Node& parent) {
    Node& water = parent.AddChild("Water");
    water.SetLayer(LayerNamed("Water"));
    auto& volume = water.Add<BoxCollider>();
    volume.isTrigger = true;
    // The box is centred half its depth below zero, at y = -50 with a depth of 100, so its top
    // face lies exactly at y = 0. The great width lets it catch particles wherever they come down,
    // and the depth gives fast ones less chance to skip through between steps.
    volume.SetBox({0, -kSeaDepth / 2, 0}, {kSeaWidth, kSeaDepth, kSeaWidth});
    // The mask is returned so that particle systems can name this layer as their trigger.
    return MaskOfLayer(water.layer());
}

ParticleSystem* AddChips(Node& parent, const WorldMaterials& materials, LayerMask water) {
    ParticleSystem& chips = AddParticles(parent, "Chips", MakeChip(), materials.debris);
    chips.burstCount = 16;
    chips.startSpeed = {1.2f, 2.6f};
    chips.push = 2.4f * kUp;
    chips.startSize = {0.08f, 0.19f};
    chips.lifetime = {1.0f, 1.5f};
    chips.spin = {250, 700};
    chips.gravity = 11;
    // Chips collide with the town's blocks but treat the water as a trigger, which lets them
    // report the sea without bouncing off it.
    chips.collisionMask = MaskOfLayer(LayerMaster::voxelLayer());
    chips.triggerMask = water;
    return &chips;
}

// A ring of puffs from under the block.
ParticleSystem* AddDust(Node& parent, const WorldMaterials& materials) {
    ParticleSystem& dust = AddParticles(parent, "Dust", MakeBall(10), materials.dust);
    // A vertical scale of 0 flattens the shape into a ring, placed half a unit below the origin.
    // At 0.52 it is slightly wider than half a unit block, so the puffs start just outside the
    // block's sides.
    dust.shape = {.position = -0.5f * kUp, .scale = {0.52f, 0, 0.52f}};
    dust.burstCount = 26;
    dust.startSpeed = {0.8f, 3.0f};
    dust.push = 0.9f * kUp;
    dust.pushScatter = 1;
    dust.startSize = {0.14f, 0.4f};
    dust.lifetime = {0.35f, 0.65f};
    dust.growing = 0.2f;
    dust.shrinking = 0.8f;
    // Negative gravity makes the dust drift upwards, while the strong drag soon brakes its outward
    // burst.
    dust.gravity = -1.5f;
    dust.drag = 5.5f;
    return &dust;
}

// A crown of drops round the new quay.
ParticleSystem* AddSplash(Node& parent, const WorldMaterials& materials, LayerMask water) {
    ParticleSystem& drops = AddParticles(parent, "Splash", MakeBall(8), materials.spray);
    drops.startColor = Rgb(0xE6F6F4);
    drops.shape = {.position = 0.02f * kUp, .scale = {0.66f, 0, 0.66f}};
    drops.burstCount = 64;
    drops.startSpeed = {0.3f, 2.0f};
    drops.push = 4.4f * kUp;
    drops.pushScatter = 0.6f;
    drops.startSize = {0.04f, 0.16f};
    drops.lifetime = {0.6f, 0.95f};
    drops.shrinking = 0.7f;
    drops.gravity = 10;
    // Drops know the water but get no collision mask here, unlike the chips.
    drops.triggerMask = water;
    return &drops;
}

ParticleSystem* AddFeathers(Node& parent, const WorldMaterials& materials) {
    ParticleSystem& feathers = AddParticles(parent, "Feathers", MakeFeather(), materials.spray);
    feathers.startColor = Rgb(0xFBFAF5);
    feathers.shape = {.position = 0.05f * kForward, .scale = float3(0.04f)};
    feathers.burstCount = 12;
    feathers.startSpeed = {0.5f, 1.4f};
    // Feathers are thrown along the node's forward axis, not upwards like the other effects, so
    // the direction of the node matters when they are emitted.
    feathers.push = 0.9f * kForward;
    feathers.startSize = {0.08f, 0.13f};
    feathers.lifetime = {1.2f, 2.2f};
    feathers.spin = {90, 260};
    feathers.gravity = 1;
    feathers.drag = 4;
    return &feathers;
}

void AddClickEffect(WorldMaster& master, const WorldMaterials& materials) {
    master.audioSourcePool = &master.node().AddChild("Sounds").Add<AudioSourcePool>();
    // The source is added as a child of the pool's own node.
    AddSource(master.audioSourcePool->node());

    Node& node = master.node().AddChild("Click effect");
    const LayerMask water = AddWaterTrigger(node);
    // The assignment stores the component in the master and the dereference gives a reference to
    // the same object, so both names refer to one effect.
    ClickEffect& effect = *(master.clickEffect = &node.Add<ClickEffect>());
    effect.master = &master;
    effect.particle = AddChips(node, materials, water);
    effect.dust = AddDust(node, materials);
    effect.voxelSplash = AddSplash(node, materials, water);
    effect.addClips = WorldSounds::Pops();
    effect.splashClips = WorldSounds::Splashes();

    // The sound component sits on the node of the chips, so effect.particle has to be assigned
    // before this line.
    auto& sound = effect.particle->node().Add<ClickParticleSound>();
    sound.master = &master;
    sound.particles = effect.particle;
    sound.lowestSpeed = 3;
    sound.debrisClips = WorldSounds::Clatters();
    sound.splashClips = WorldSounds::Plips();
}

const Bird* MakeBirdTemplate(const WorldMaterials& materials) {
    Node& node = Scene::Instance()->AddTemplate("Life/Gull");
    auto& bird = node.Add<Bird>();
    bird.body = &node;
    Node& figure = node.AddChild("Figure");
    // Scaling by 1.25 about the origin would push a point kSeatHeight below it down to 1.25 times
    // that depth. Raising the figure by the extra quarter brings the point back, so the larger
    // gull still sits at the height that Bird expects.
    figure.SetLocalPose((kGullScale - 1) * Bird::kSeatHeight * kUp, quaternion(),
                        float3(kGullScale));
    // Both renderers start without a mesh and share one material. They give the bird separate
    // places for the pose it leaves and the pose it takes.
    bird.mf0 = &figure.AddChild("Last pose").Add<MeshRenderer>(nullptr, materials.animal);
    bird.mf1 = &figure.AddChild("Pose").Add<MeshRenderer>(nullptr, materials.animal);
    node.Add<Individuality>();
    return &bird;
}

void AddBirds(WorldMaster& master, const WorldMaterials& materials) {
    Node& node = master.node().AddChild("Birds");
    BirdFlock& flock = *(master.flock = &node.Add<BirdFlock>());
    flock.master = &master;
    // One set of poses serves the whole flock, so the meshes are made here once and not for each
    // bird.
    const GullPoses poses;
    flock.sitMesh = poses.sit;
    flock.halfSitMesh = poses.halfSit;
    flock.standMesh = poses.stand;
    flock.landMesh = poses.land;
    flock.flapMesh = poses.flap;
    flock.flyMesh = poses.fly;
    flock.glideMesh = poses.glide;
    flock.featherEffect = AddFeathers(node, materials);
    flock.srcBird = MakeBirdTemplate(materials);
    flock.activeBirds = &node.AddChild("Live");
    // Live and parked birds have different parents, and only the parked one is inactive.
    flock.disabledBirds = AddParking(node);
    flock.flapAudioClips = WorldSounds::WingFlaps();
    // Two sources let one flap sound begin while another is still playing.
    flock.audioSource0 = AddSource(node);
    flock.audioSource1 = AddSource(node);
}

const Butterfly* MakeButterflyTemplate(const WorldMaterials& materials) {
    Node& node = Scene::Instance()->AddTemplate("Life/Butterfly");
    node.AddChild("Pose").Add<MeshRenderer>(nullptr, materials.animal);
    // The butterfly colours become the tints to choose from; the gull template leaves its tints at
    // their default.
    node.Add<Individuality>().tints.assign(kButterflyColors.begin(), kButterflyColors.end());
    return &node.Add<Butterfly>();
}

void AddButterflies(WorldMaster& master, const WorldMaterials& materials) {
    Node& node = master.node().AddChild("Butterflies");
    ButterflyFlock& flock = *(master.butterflyFlock = &node.Add<ButterflyFlock>());
    flock.master = &master;
    const ButterflyPoses poses;
    flock.flapMesh = poses.flap;
    flock.sitMesh = poses.sit;
    flock.sitFlapMesh = poses.sitFlap;
    flock.srcButterfly = MakeButterflyTemplate(materials);
    flock.activeButterflies = &node.AddChild("Live");
    flock.disabledButterflies = AddParking(node);
}

}  // namespace

void AddWorldLife(WorldMaster& master, const WorldMaterials& materials) {
    AddClickEffect(master, materials);
    AddBirds(master, materials);
    AddButterflies(master, materials);
}

}  // namespace Vellmark
