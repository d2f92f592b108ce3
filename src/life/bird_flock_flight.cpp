// The flock's frame, and the birds in the air.
#include <algorithm>

#include "core/extra_math.h"
#include "economy/game_manager.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/math/random.h"
#include "graph/graph.h"
#include "input/focus.h"
#include "life/bird.h"
#include "life/bird_flock.h"
#include "life/bird_landing.h"
#include "world/world_master.h"

namespace Vellmark::Life {

using namespace Qz::Utils::ExtraMath;

namespace {

// In units per second, whereas the velocities of birds are in units per step.
constexpr float kOrbitSpeed = 10;
constexpr float kOrbitScatter = 7;
constexpr float kLowestOrbit = 0.4f;
// Counted from `lastActionTime`, as are the other two waits of a bird below.
constexpr float kSecondsBeforeLanding = 8;
// A flock turns so slowly that it may circle a small town for ever without passing a perch. A bird
// that has found none by this time goes its own way, in tighter turns.
constexpr float kSecondsWithFlock = 20;
constexpr float kSecondsBetweenFidgets = 3;
constexpr float kSecondsBetweenFlapSounds = 0.1f;
constexpr float kFlockingRange = 2;
constexpr int kMostFlockmates = 7;

// Birds that are landing or seated are left out of flocking, so that their slowing down does not
// hold back those in the air.
bool FliesFreely(const Bird& bird) {
    return bird.stateNext == BirdFlock::State::Boiding ||
           bird.stateNext == BirdFlock::State::Leaving;
}

// A bird with no level speed would hang in the air for ever, so it goes the way it faces.
float3 WayOut(const Bird& bird) {
    const float3 onwards = Normalized(SetY(bird.velocityPrev, 0));
    return onwards != float3(0) ? onwards : Normalized(SetY(bird.rotation0 * kForward, 0));
}

// What a bird's flockmates make it do: keep its distance, and fly as they do.
struct Influence {
    float3 sum;
    float weight = 0;
    int count = 0;

    void Add(const Bird& bird, const Bird& mate) {
        const float3 offset = mate.pos - bird.pos;
        if (!FliesFreely(mate) || LengthSquared(offset) >= Pow2(kFlockingRange)) return;
        // Falls from 1 at no distance to 0.5 at the edge of the range. The spacing changes sign at
        // 0.6, which is 1.6 units away: at 1 unit the factor is 0.6 - 0.75 = -0.15 and pushes
        // apart, while farther mates draw closer.
        const float nearness = 1 - glm::length(offset) / (2 * kFlockingRange);
        const float3 spacing = (0.6f - nearness) * Normalized(offset);
        // Each mate has its own phase, so its velocity is taken at its own point within the step.
        const float3 velocity = Lerp(mate.velocityPrev, mate.velocityNext, mate.progress());
        // One more power of nearness than in `weight`, so even after the division a distant mate
        // counts for less. A single mate 1 unit away passes on 0.75 of the difference.
        sum += Pow2(nearness) * nearness * (spacing + velocity - bird.velocityNext);
        weight += Pow2(nearness);
        ++count;
    }
};

}  // namespace

// The limits come first, as recalling depends on them, and the sorting comes before the steps, as
// Flocking depends on it. Display follows all the steps, and the sound comes last to gather the
// take-offs of the frame.
void BirdFlock::OnUpdate() {
    CalculateOptimalLandings();
    if (activeBirdsCount < minBirdCount) RecallLeavers();
    if (birdLandingCount > 0) MoveOrbit();

    std::ranges::sort(birds, {}, [](const Bird* bird) { return bird->pos.x; });
    for (size_t index = 0; index < birds.size();) {
        // A parked bird has been erased and the next one has moved into its slot, so the index
        // stays put. Otherwise that bird would miss its turn.
        if (!birds[index]->stepIsDue() || Step(index)) ++index;
    }
    for (Bird* bird : birds) bird->Display();
    PlayFlapSound();
}

// Begins below the minimum but refills to the ideal, which keeps the flock from hovering at the
// threshold. With limits of 1 and 4, an empty sky calls back up to four.
void BirdFlock::RecallLeavers() {
    for (Bird* bird : birds) {
        if (activeBirdsCount >= idealBirdCount) return;
        if (bird->stateNext != State::Leaving) continue;
        SetState(*bird, State::Boiding);
        ++activeBirdsCount;
    }
}

void BirdFlock::MoveOrbit() {
    if (Time::time() > lastOrbitTime) {
        lastOrbitTime = Time::time() + static_cast<float>(Random::Range(8, 20));
        orbitTarget = ChooseOrbitTarget();
        const float scatter = Random::Range(0.0f, kOrbitScatter);
        orbitTarget += Random::insideUnitSphere() * scatter;
        // Applied after the scatter, which can point downwards and would otherwise take the target
        // below this height.
        orbitTarget.y = std::max(orbitTarget.y, kLowestOrbit);
    }
    orbitPos = MoveTowards(orbitPos, orbitTarget, kOrbitSpeed * Time::deltaTime());
}

float3 BirdFlock::ChooseOrbitTarget() const {
    // About half the targets are perches, which leads the flock past places to land. If no perch
    // is found, the choice falls through to a random point over the town.
    if (Random::value() < 0.5f) {
        if (const BirdLanding* landing = TryGetRandomLanding()) return landing->targetPos();
    }
    const Focus& town = *master->focus;
    const float2 place =
        GetXZ(town.centerTarget) + Random::insideUnitCircle() * town.radiusTarget.x;
    return GetXYZfromXZ(place, static_cast<float>(Random::Range(0, master->graph->boundsHeight)));
}

bool BirdFlock::Step(size_t index) {
    Bird& bird = *birds[index];
    // The old state and pose are saved before the switch lets a handler change them.
    // BeginCrossFade then compares the two meshes, so it has to come after the switch.
    bird.BeginStep();
    bird.statePrev = bird.stateNext;
    bird.mf0->SetMesh(bird.mf1->mesh());
    const float waited = Time::time() - bird.lastActionTime;

    switch (bird.stateNext) {
        case State::Boiding:
        case State::Leaving:
            if (!Fly(index, waited)) return false;
            break;
        case State::Landing: Approach(bird); break;
        case State::Stopping: Settle(bird); break;
        case State::Stopped:
            bird.velocityNext = float3(0);
            if (waited > kSecondsBetweenFidgets) Fidget(bird);
            break;
    }
    bird.BeginCrossFade();
    return true;
}

bool BirdFlock::Fly(size_t index, float waited) {
    Bird& bird = *birds[index];
    // Checked bird by bird, so just the surplus leaves: with 7 active and a maximum of 6, the
    // first free flier to step goes and the count is right for the rest.
    if (bird.stateNext == State::Boiding && activeBirdsCount > maxBirdCount) {
        --activeBirdsCount;
        SetState(bird, State::Leaving);
    }
    // Read after the change above, so a bird sent away heads out in this same step.
    const bool leaving = bird.stateNext == State::Leaving;

    bird.velocityNext.y *= 0.7f;
    const float3 heading = leaving ? WayOut(bird) : Normalized(orbitPos - bird.posMid);
    // Turns a fifth of the way towards the heading and brings the speed back to 1 unit a step,
    // before flockmates and terrain add to it.
    bird.velocityNext = Normalized(Lerp(bird.velocityNext, heading, 0.2f));
    if (leaving || waited < kSecondsWithFlock) bird.velocityNext += Flocking(index);
    if (leaving && IsFarAway(bird)) {
        Park(bird);
        return false;
    }
    AvoidTerrain(bird);
    if (!leaving && waited > kSecondsBeforeLanding) LookForLanding(bird);
    // Last, because the pose follows from `velocityNext`, which the calls above may change.
    ChooseFlightPose(bird);
    return true;
}

// Looks up and down the list in turn, for as long as the birds there can be in range.
float3 BirdFlock::Flocking(size_t index) const {
    const Bird& bird = *birds[index];
    Influence influence;
    std::array<bool, 2> open{true, true};
    for (ptrdiff_t reach = 1; open[0] || open[1]; ++reach) {
        for (const int side : {0, 1}) {
            const ptrdiff_t other = static_cast<ptrdiff_t>(index) + (side == 0 ? reach : -reach);
            // Because the list is sorted by x, the first bird out of range closes its side for
            // good. Seven mates that counted close both sides; birds passed over by Add do not use
            // up that number.
            open[side] = open[side] && influence.count < kMostFlockmates && other >= 0 &&
                         other < std::ssize(birds) &&
                         std::abs(birds[other]->pos.x - bird.pos.x) <= kFlockingRange;
            if (open[side]) influence.Add(bird, *birds[other]);
        }
    }
    return influence.weight > 0 ? influence.sum / influence.weight : float3(0);
}

bool BirdFlock::IsFarAway(const Bird& bird) const {
    const Focus& town = *master->focus;
    // Height is ignored. With a `radiusTarget.y` of 10 the limit is 2 * 10 + 10 = 30 units.
    return glm::length(GetXZ(bird.posMid - town.centerTarget)) > 2 * town.radiusTarget.y + 10;
}

// Looks two steps ahead, and swerves from the first thing in the way.
void BirdFlock::AvoidTerrain(Bird& bird) const {
    const float3 sight = 2.0f * bird.velocityNext;
    if (sight == float3(0)) return;
    // Keeps the samples less than a unit apart: a sight of 2 units gives three of them, at a
    // third, two thirds and the whole of it.
    const int samples = static_cast<int>(std::ceil(glm::length(sight))) + 1;
    for (int i = 1; i <= samples; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(samples);
        const auto [normal, coverage] =
            master->graph->SampleNormalCoverage(bird.posMid + share * sight);
        if (coverage <= 0) continue;
        bird.velocityNext += Normalized(normal) * (2 * coverage);
        return;
    }
}

// It banks into its turns. Only while it hardly works its wings does it pitch with its path.
void BirdFlock::ChooseFlightPose(Bird& bird) const {
    const float3 lift = bird.lift();
    // Level flight at a steady speed of 1 has a lift of 0.5, so the effort is -0.3: wings at rest
    // and full pitch. A right-angle turn at that speed has a lift of 1.5 and an effort of 0.7,
    // which flaps. Pitch fades out between 0.7 and 1.
    const float effort = glm::length(lift) - glm::length(bird.velocityNext) + 0.2f;
    const float pitchShare = Clamp01((1 - effort) / 0.3f);
    bird.mf1->SetMesh(effort > 0.6f ? flapMesh : flyMesh);
    bird.rotation1 = LookRotation(bird.velocityNext * float3(1, pitchShare, 1), lift);
}

void BirdFlock::PlayFlapSound() {
    // Both totals are emptied before the early return, so take-offs too soon after the last sound
    // are dropped rather than saved for the next one.
    const auto count = static_cast<float>(std::exchange(takeOffCount, 0));
    const float3 sum = std::exchange(takeOffPos, float3(0));
    if (count == 0 || Time::time() - lastAudioTime <= kSecondsBetweenFlapSounds) return;

    AudioSource& source = *audioSource0;
    source.node().SetPosition(sum / count);
    source.clip = Random::Pick(flapAudioClips);
    // One bird gives 0.7, and three or more give full volume.
    source.volume = Clamp01(0.5f + 0.2f * count);
    source.pitch = Random::Range(0.9f, 1.1f) * Time::timeScale();
    if (GameManager::Instance()->Sound() == 0) source.Play();
    // The next sound uses the other source, so it does not cut off the one still playing.
    std::swap(audioSource0, audioSource1);
    lastAudioTime = Time::time();
}

}  // namespace Vellmark::Life
