/*
 * Simulates bursts of particles in world space and draws them as one mesh. Play appends a burst
 * and enables the component. Update then ages and moves the particles, removes those whose life is
 * over and reports the contacts that Move gathered. LateUpdate writes a copy of the mesh for each
 * particle left. The list stays in the order of emission throughout, which lets Play drop the
 * oldest from the front.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/gfx/graphics.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"

namespace {

// A ray that starts inside a collider misses it, so a particle is kept just outside.
constexpr float kClearance = 0.002f;

float Draw(ParticleSystem::Range range) {
    return Random::Range(range.min, range.max);
}

// The `index`th of `count` points that a spiral spreads evenly over the unit sphere. A small burst
// of random ones would have clumps and holes.
float3 SpreadOnSphere(int index, int count, float turn) {
    constexpr float kGoldenAngle = 2.3999632f;
    // Each index owns a band of height 2 / count, and bands of equal height cover equal areas of a
    // sphere. Index 0 of 4 with a draw of 0.5 gets y = 1 - 2 * 0.5 / 4 = 0.75.
    const float y =
        1 - 2 * (static_cast<float>(index) + Random::value()) / static_cast<float>(count);
    const float angle = turn + kGoldenAngle * static_cast<float>(index);
    const float radius = std::sqrt(std::max(1 - y * y, 0.0f));
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Writes the `index`th particle's copy of the piece into lists that were sized for the whole burst.
// Growing them a value at a time, as a copy after copy is added, costs a burst more than its
// turning.
void Write(MeshData& merged, const MeshData& piece, int index,
           const ParticleSystem::Particle& particle, float size) {
    const float3x3 turn = glm::mat3_cast(particle.rotation);
    // Triangles count from the piece's own first vertex and must be shifted: with 24 positions to
    // a piece, vertex 5 of particle 2 becomes 48 + 5 = 53.
    const auto base = static_cast<int>(index * piece.positions.size());
    const size_t firstIndex = index * piece.triangles.size();
    for (size_t i = 0; i < piece.triangles.size(); ++i)
        merged.triangles[firstIndex + i] = base + piece.triangles[i];
    for (size_t i = 0; i < piece.positions.size(); ++i)
        merged.positions[base + i] = particle.position + turn * (piece.positions[i] * size);
    const size_t firstNormal = index * piece.normals.size();
    for (size_t i = 0; i < piece.normals.size(); ++i)
        merged.normals[firstNormal + i] = turn * piece.normals[i];
    std::fill_n(merged.colors.begin() + base, piece.positions.size(), particle.color);
}

}  // namespace

void ParticleSystem::Play() {
    const float turn = Random::Range(0.0f, 2 * kPi);
    const float4x4 emitter =
        node().localToWorld() * Trs(shape.position, EulerRotation(shape.rotation), shape.scale);
    for (int i = 0; i < burstCount; ++i) {
        particles_.push_back(Emit(SpreadOnSphere(i, burstCount, turn), emitter));
    }
    if (std::ssize(particles_) > kMaxParticles) {
        // With 250 particles under way and a burst of 10, the first 4 go.
        particles_.erase(particles_.begin(), particles_.end() - kMaxParticles);
    }
    SetEnabled(true);
}

ParticleSystem::Particle ParticleSystem::Emit(float3 direction, const float4x4& emitter) const {
    // Normalised again, so that flattened directions land on the ring and not inside it.
    if (shape.scale.y == 0) direction = Normalized(direction * float3(1, 0, 1));
    // The emitter's scale moves the starting point but must not change the speed, hence the unit
    // length.
    const float3 outwards = Normalized(TransformVector(emitter, direction));
    const float pushShare = 1 - pushScatter * Random::value();
    return {.position = TransformPoint(emitter, direction),
            .velocity = outwards * Draw(startSpeed) + node().rotation() * push * pushShare,
            .rotation = LookRotation(Random::onUnitSphere(), direction),
            .spinAxis = Random::onUnitSphere(),
            .spin = Draw(spin),
            .size = Draw(startSize),
            .lifetime = Draw(lifetime),
            .color = ToColor32(startColor)};
}

void ParticleSystem::Update() {
    const float seconds = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // The exponential keeps the loss independent of the frame rate: two steps of half the time
        // leave the same share as one whole step.
        particle.velocity *= std::exp(-drag * seconds);
        particle.velocity.y -= gravity * seconds;
        particle.rotation =
            AxisRotation(particle.spinAxis, particle.spin * seconds) * particle.rotation;
        Move(particle, seconds);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Done before the contacts are reported, so that a listener that calls Play leaves the
    // component enabled.
    if (particles_.empty()) SetEnabled(false);
    ReportContacts();
}

void ParticleSystem::Move(Particle& particle, float seconds) {
    const Ray path{particle.position, Normalized(particle.velocity)};
    if (path.direction == float3(0)) return;
    const float length = glm::length(particle.velocity) * seconds;
    const auto cast = [&](float reach, LayerMask mask, Physics::Target target) {
        return mask ? Physics::Raycast(path, reach, mask, target) : std::nullopt;
    };

    // Looks a little past this frame's travel. Otherwise a particle could come to rest on a
    // surface without a hit, and its next ray might start inside.
    const auto solid = cast(length + kClearance, collisionMask, Physics::Target::Solids);
    const float free = solid ? solid->distance : length + kClearance;
    // Triggers are sought only as far as the solid, so one behind a wall is not entered. Setting
    // the full age makes Update remove the particle in the same frame.
    if (const auto trigger = cast(free, triggerMask, Physics::Target::Triggers)) {
        entries_.push_back({trigger->collider, trigger->point, particle.velocity});
        particle.age = particle.lifetime;
    } else if (solid) {
        collisions_.push_back({solid->collider, solid->point, particle.velocity});
        const float3 across = solid->normal * glm::dot(particle.velocity, solid->normal);
        particle.position = solid->point + solid->normal * kClearance;
        // With the default bounce and slide, a velocity of (3, -4, 0) leaves a level floor as
        // (2.1, 1.6, 0). The rest of the frame's travel is dropped.
        particle.velocity = slide * (particle.velocity - across) - bounce * across;
        particle.spin *= slide;
    } else {
        particle.position = path.GetPoint(length);
    }
}

void ParticleSystem::ReportContacts() {
    for (auto first = collisions_.begin(); first != collisions_.end();) {
        // Brings the contacts with the first one's collider to the front of those left: A B A
        // becomes A A, then B. The collider is captured by value because the elements move
        // meanwhile.
        const auto end =
            std::partition(first, collisions_.end(),
                           [solid = first->collider](auto& c) { return c.collider == solid; });
        collided(Contacts(first, end));
        first = end;
    }
    if (!entries_.empty()) enteredTrigger(entries_);
    collisions_.clear();
    entries_.clear();
}

float ParticleSystem::SizeNow(const Particle& particle) const {
    const float lived = particle.age / particle.lifetime;
    const auto eased = [](float part, float whole) {
        // Fast at first, then levelling out: halfway gives 0.5 * 1.5 = 0.75. A `whole` of 0 yields
        // 1 without a division.
        return part >= whole ? 1 : part / whole * (2 - part / whole);
    };
    return particle.size * eased(lived, growing) * eased(1 - lived, shrinking);
}

void ParticleSystem::LateUpdate() {
    if (particles_.empty() || !mesh) return;
    if (!merged_) merged_ = std::make_shared<Mesh>();
    const MeshData& piece = mesh->data();
    MeshData& merged = merged_->Edit();
    const size_t count = particles_.size();
    // Every value is written below. Emptied first, the lists would be filled with zeros for naught.
    merged.triangles.resize(count * piece.triangles.size());
    merged.positions.resize(count * piece.positions.size());
    merged.normals.resize(count * piece.normals.size());
    merged.colors.resize(merged.positions.size());
    for (size_t i = 0; i < count; ++i) {
        Write(merged, piece, static_cast<int>(i), particles_[i], SizeNow(particles_[i]));
    }
    Graphics::DrawMesh(merged_, float4x4(1), material, node().layer());
}
