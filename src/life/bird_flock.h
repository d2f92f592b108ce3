#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/gfx/resources.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

class ParticleSystem;

namespace Vellmark {
class WorldMaster;
}

namespace Vellmark::Life {

class Bird;
class BirdLanding;

// The town's birds. Their number follows that of the perches. They sit together, take off when they
// are disturbed, circle as a flock and land again. Birds that are not wanted are parked for reuse.
class BirdFlock final : public UniqueComponent {
public:
    enum class State : uint8_t {
        Boiding,   // flies with the flock towards the orbit point
        Landing,   // flies to its landing
        Stopping,  // arrives there
        Stopped,
        Leaving,  // flies away from the town, and no longer counts
    };

    // Landings this near to each other are company.
    static constexpr float landingNeigbourRadius = 1.1f;

    WorldMaster* master = nullptr;
    MeshPtr sitMesh, halfSitMesh, standMesh, landMesh, flapMesh, flyMesh, glideMesh;
    ParticleSystem* featherEffect = nullptr;
    const Bird* srcBird = nullptr;
    Node* activeBirds = nullptr;
    Node* disabledBirds = nullptr;
    std::vector<AudioClipPtr> flapAudioClips;
    // Used in turn.
    AudioSource* audioSource0 = nullptr;
    AudioSource* audioSource1 = nullptr;

    // The rest is for others to read.

    std::vector<Bird*> birds;  // the live ones, sorted by x in every update
    int birdLandingCount = 0;
    int assignedBirdsCount = 0;  // landings that have a bird
    int activeBirdsCount = 0;    // live birds that are not leaving
    int totalBirdCount = 0;      // parked ones too
    // What the landings can support, as of the last CalculateOptimalLandings.
    int minBirdCount = 0, idealBirdCount = 0, maxBirdCount = 0;

    // A landing was turned on, or off.
    void AddOrRemoveLanding(BirdLanding& landing, bool landingAdded);
    void CalculateOptimalLandings();
    // Perches one cluster of new birds. False once there are enough.
    bool IterateBirdCreation();
    // Parks every bird.
    void OnReset();
    // Startles the birds near a point. `speed` is in units a step.
    void UprootRadius(float3 pos, float radius, float speed);

    void OnUpdate();

private:
    // bird_flock.cpp
    void AddLanding(BirdLanding& landing);
    void RemoveLanding(BirdLanding& landing);
    void SetLanding(Bird& bird, BirdLanding* landing);
    void SetBird(BirdLanding& landing, Bird* bird);
    static void SetState(Bird& bird, State state);
    Bird& TakeBird();
    void CreateBirdOn(BirdLanding& landing);
    void Park(Bird& bird);
    void VanishWithLanding(Bird& bird);
    void UprootBird(Bird& bird, float speed);
    // Null when it finds none. The landing may have a bird.
    BirdLanding* TryGetRandomLanding() const;

    // bird_flock_flight.cpp
    void RecallLeavers();
    void MoveOrbit();
    float3 ChooseOrbitTarget() const;
    // These two are false when the bird has been parked.
    bool Step(size_t index);
    bool Fly(size_t index, float waited);
    float3 Flocking(size_t index) const;
    bool IsFarAway(const Bird& bird) const;
    void AvoidTerrain(Bird& bird) const;
    void ChooseFlightPose(Bird& bird) const;
    void PlayFlapSound();

    // bird_flock_perching.cpp
    static float3 GetLandingPos(const Bird& bird);
    static quaternion SeatedRotation(const BirdLanding& landing, float yaw);
    static quaternion FirstSeatedRotation(const BirdLanding& landing);
    BirdLanding* GetLanding(const Bird& bird) const;
    void LookForLanding(Bird& bird);
    void Approach(Bird& bird) const;
    void Settle(Bird& bird) const;
    void Fidget(Bird& bird);
    void ChangeSeatedPose(Bird& bird) const;
    void Hop(Bird& bird);

    bool optimalBirdCountDirty = false;
    // The birds that took off in this frame, and the sum of their positions.
    int takeOffCount = 0;
    float3 takeOffPos;
    float lastAudioTime = 0;
    float3 orbitPos, orbitTarget;
    float lastOrbitTime = 0;  // when the next target is chosen
    // Those that have a bird, in no order: a new landing finds its company among these rather
    // than among all the props around it.
    std::vector<BirdLanding*> takenLandings_;
};

}  // namespace Vellmark::Life
