/*
 * Turns the particle system's collision and trigger reports into single sounds. Awake binds both
 * handlers; each passes its contacts with its own clips to one method, which picks the fastest and
 * plays it from a pooled source.
 */
#include "input/click_particle_sound.h"

#include <algorithm>

#include "economy/game_manager.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "graph/voxel.h"
#include "input/audio_source_pool.h"
#include "input/ground_clicker.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

constexpr float kFullVolumeSpeed = 50;

float SpeedOf(const ParticleContact& contact) {
    return glm::length(contact.velocity);
}

}  // namespace

void ClickParticleSound::Awake() {
    particles->collided.Bind(*this, &ClickParticleSound::OnParticleCollision);
    particles->enteredTrigger.Bind(*this, &ClickParticleSound::OnParticleTrigger);
}

// A new block does not clatter with its own chips.
void ClickParticleSound::OnParticleCollision(ParticleSystem::Contacts contacts) const {
    const Voxel* newest = master->groundClicker->lastAddedVoxel;
    // Only the first contact's collider is compared, so it stands for the whole batch, which must
    // not be empty.
    if (newest && &newest->node() == &contacts.front().collider->node()) return;
    PlayFastest(contacts, debrisClips);
}

void ClickParticleSound::OnParticleTrigger(ParticleSystem::Contacts contacts) const {
    PlayFastest(contacts, splashClips);
}

void ClickParticleSound::PlayFastest(ParticleSystem::Contacts contacts,
                                     const std::vector<AudioClipPtr>& clips) const {
    const ParticleContact& fastest = *std::ranges::max_element(contacts, {}, SpeedOf);
    // Leaving before a source is borrowed keeps slow chips from using up the pool's turns.
    if (SpeedOf(fastest) <= lowestSpeed) return;

    AudioSource& source = master->audioSourcePool->GetAudioSource();
    source.pitch = Random::Range(0.5f, 1.5f) * Time::timeScale();
    // A speed of 25 plays at half volume.
    source.volume = SpeedOf(fastest) / kFullVolumeSpeed;
    source.clip = Random::Pick(clips);
    source.node().SetPosition(fastest.point);
    if (GameManager::Instance()->Sound() == 0) source.Play();
}

}  // namespace Vellmark
