#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace Vellmark {

class WorldMaster;

// Makes the chips of an edit clatter on the town and plop into the sea. Of those that hit one thing
// in one frame, only the fastest is heard.
class ClickParticleSound final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;
    ParticleSystem* particles = nullptr;
    float lowestSpeed = 10;                              // slower ones are silent
    std::vector<AudioClipPtr> debrisClips, splashClips;  // neither is empty

    void Awake() override;

private:
    void OnParticleCollision(ParticleSystem::Contacts contacts) const;
    void OnParticleTrigger(ParticleSystem::Contacts contacts) const;
    void PlayFastest(ParticleSystem::Contacts contacts,
                     const std::vector<AudioClipPtr>& clips) const;
};

}  // namespace Vellmark
