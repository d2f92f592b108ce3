#pragma once

#include <span>
#include <vector>

#include "engine/gfx/resources.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/layers.h"
#include "engine/scene/signal.h"

class Collider;

struct ParticleContact {
    Collider* collider = nullptr;
    float3 point;
    float3 velocity;  // as it arrived
};

// Throws out bursts of small tumbling meshes, drawn as one. Particles live in the world: they stay
// behind when the node moves on. While it has none the component is disabled and costs nothing.
class ParticleSystem final : public UniqueComponent {
public:
    // Each particle draws its own value from between the two.
    struct Range {
        float min = 0, max = 0;
    };

    // Particles start on the unit sphere, placed like this below the node, and fly outwards. With a
    // y scale of 0 it is a ring.
    struct Shape {
        float3 position;
        float3 rotation;  // Euler angles
        float3 scale{1};
    };

    struct Particle {
        float3 position, velocity;
        quaternion rotation;
        float3 spinAxis;
        float spin = 0;
        float size = 1;
        float age = 0, lifetime = 1;
        Color32 color;
    };

    using Contacts = std::span<const ParticleContact>;

    // Beyond this many, the oldest make way.
    static constexpr int kMaxParticles = 256;

    MeshPtr mesh;  // of one particle of size 1, with normals
    MaterialPtr material;
    Color startColor = kWhite;  // becomes the vertex colour

    Shape shape;
    int burstCount = 10;
    Range startSpeed{1, 1};
    float3 push;            // is added to every start velocity, in the node's directions
    float pushScatter = 0;  // the share of it that a particle may miss
    Range startSize{1, 1};
    Range lifetime{1, 1};
    Range spin;  // degrees a second
    // The shares of its life in which a particle grows from nothing, and shrinks to nothing.
    float growing = 0.05f, shrinking = 0.3f;
    float gravity = 0;
    float drag = 0;  // the rate at which it loses speed

    // Particles bounce off the solid colliders on these layers, and end in the triggers on these.
    LayerMask collisionMask = 0, triggerMask = 0;
    // What a bounce leaves of the speed across the surface, and along it.
    float bounce = 0.4f, slide = 0.7f;
    // Once a frame for each solid that was hit, and once for all the triggers that were entered.
    Signal<Contacts> collided, enteredTrigger;

    // Adds a burst to the particles that are under way.
    void Play();
    std::span<const Particle> particles() const { return particles_; }

    void Update() override;
    void LateUpdate() override;

private:
    // `emitter` takes the shape's space to the world's.
    Particle Emit(float3 direction, const float4x4& emitter) const;
    void Move(Particle& particle, float seconds);
    void ReportContacts();
    float SizeNow(const Particle& particle) const;

    std::vector<Particle> particles_;
    std::vector<ParticleContact> collisions_, entries_;
    MeshPtr merged_;
};
