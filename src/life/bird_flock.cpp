// How many birds there are, and who holds which landing.
#include "life/bird_flock.h"

#include <algorithm>

#include "core/extra_math.h"
#include "core/pools.h"
#include "engine/base/log.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "graph/graph.h"
#include "life/bird.h"
#include "life/bird_landing.h"
#include "props/prop_node.h"
#include "props/prop_radius_iterator.h"
#include "world/world_master.h"

namespace Vellmark::Life {

using namespace Qz::Utils;

namespace {

// Caps the ideal alone. At 64 the minimum is 55 and the maximum 72, so the live flock can exceed
// this number.
constexpr float kLargestFlock = 64;
constexpr int kLandingTries = 100;

auto NeighboursOf(const BirdLanding& landing, const WorldMaster& master) {
    return master.propPlacer->GetPropIterator<BirdLanding>(landing.pos(),
                                                           BirdFlock::landingNeigbourRadius);
}

}  // namespace

// Works only when a landing has changed since the last call, so it is cheap to call in every
// update. The number of birds grows with the root of the number of perches: 100 landings give an
// ideal of 10 - 6 = 4, a minimum of 1 and a maximum of 6.
void BirdFlock::CalculateOptimalLandings() {
    if (!std::exchange(optimalBirdCountDirty, false)) return;
    // Without this case the formula would still allow a maximum of 2 birds in a town with no perch
    // at all.
    if (birdLandingCount <= 0) {
        minBirdCount = idealBirdCount = maxBirdCount = 0;
        return;
    }
    const float ideal =
        std::clamp(std::sqrt(static_cast<float>(birdLandingCount)) - 6, 0.0f, kLargestFlock);
    minBirdCount = std::max(0, static_cast<int>(0.9f * ideal - 2));
    idealBirdCount = static_cast<int>(ideal);
    maxBirdCount = static_cast<int>(1.1f * ideal + 2);
}

void BirdFlock::AddOrRemoveLanding(BirdLanding& landing, bool landingAdded) {
    // Set before the branch, because RemoveLanding may recalculate at once and would otherwise
    // compare against the old limits.
    optimalBirdCountDirty = true;
    if (landingAdded) {
        AddLanding(landing);
    } else {
        RemoveLanding(landing);
    }
}

// Counts the company already sitting near the new landing; later changes reach it through SetBird.
// The sum starts from what is there, which is why RemoveLanding puts it back to 0.
void BirdFlock::AddLanding(BirdLanding& landing) {
    for (const BirdLanding* taken : takenLandings_) {
        const auto& node = taken->node().Get<Props::PropNode>();
        landing.neighbourCount +=
            node.turnedOn && node.inDict &&
            Props::PropRadiusCursor::Reaches(landing.pos(), landingNeigbourRadius,
                                             taken->node().position());
    }
    // The first perch pulls the orbit straight to itself, instead of letting it drift there at its
    // usual speed.
    if (birdLandingCount++ == 0) orbitPos = orbitTarget = landing.targetPos();
}

void BirdFlock::RemoveLanding(BirdLanding& landing) {
    // Lowered before the limits are recalculated, so that they describe the town without this
    // landing. Its bird then vanishes if the flock is over the maximum, and otherwise flies up.
    --birdLandingCount;
    if (landing.bird) {
        CalculateOptimalLandings();
        if (maxBirdCount < activeBirdsCount) {
            VanishWithLanding(*landing.bird);
        } else {
            UprootBird(*landing.bird, 1);
        }
    }
    // Cleared last, since freeing the bird above still changes neighbour counts.
    landing.neighbourCount = 0;
}

void BirdFlock::VanishWithLanding(Bird& bird) {
    // The feathers need the landing's position and normal, so they are placed before SetLanding
    // clears the link.
    featherEffect->node().SetPosition(bird.landing->pos());
    featherEffect->node().SetRotation(LookRotation(bird.landing->normal));
    featherEffect->Play();
    SetLanding(bird, nullptr);
    SetState(bird, State::Leaving);
    Park(bird);
    --activeBirdsCount;
}

// Keeps both ends of the link in agreement: the old landing lets go before the new one takes hold.
// Null just frees the bird. A real change also restarts the bird's waiting time; setting the same
// landing again leaves it alone.
void BirdFlock::SetLanding(Bird& bird, BirdLanding* landing) {
    if (bird.landing == landing) return;
    if (bird.landing) SetBird(*bird.landing, nullptr);
    if (landing) SetBird(*landing, &bird);
    bird.landing = landing;
    bird.lastActionTime = Time::time();
}

void BirdFlock::SetBird(BirdLanding& landing, Bird* bird) {
    if (landing.bird == bird) return;
    if (landing.bird && bird) Log::Error("landing.bird");
    landing.bird = bird;
    const int change = bird ? 1 : -1;
    assignedBirdsCount += change;
    if (bird) {
        landing.takenSlot = static_cast<int>(takenLandings_.size());
        takenLandings_.push_back(&landing);
    } else {
        // Removal in constant time: the last entry moves into the gap. With A, B, C in slots 0, 1,
        // 2, removing A puts C in slot 0. The moved entry gets its slot before this one is set to
        // -1, so the order also works when the landing is itself the last.
        takenLandings_.back()->takenSlot = landing.takenSlot;
        takenLandings_[std::exchange(landing.takenSlot, -1)] = takenLandings_.back();
        takenLandings_.pop_back();
    }
    for (BirdLanding& neighbour : NeighboursOf(landing, *master)) {
        neighbour.neighbourCount += change;
    }
}

void BirdFlock::SetState(Bird& bird, State state) {
    if (state == State::Landing && !bird.landing) Log::Error("No landing");
    bird.stateNext = state;
    // Up to a second in the future, so birds that change state together do not act together. The
    // wait measured in Step can therefore be negative at first.
    bird.lastActionTime = Time::time() + Random::value();
}

// Starts a cluster only below the minimum, but may fill it up to the maximum. True means call
// again, and is also the answer when no landing was found, so it does not prove that a bird was
// made.
bool BirdFlock::IterateBirdCreation() {
    CalculateOptimalLandings();
    if (activeBirdsCount >= minBirdCount) return false;

    const float radius = Random::Range(0.2f, 0.6f);
    const BirdLanding* center = TryGetRandomLanding();
    if (!center) return true;
    for (auto& landing :
         master->propPlacer->GetPropIterator<BirdLanding>(center->sortPos(), radius)) {
        if (landing.bird) continue;
        CreateBirdOn(landing);
        if (activeBirdsCount >= maxBirdCount) break;
    }
    return true;
}

// Each bird keeps a phase of its own within the step, so that they do not all decide in one frame.
Bird& BirdFlock::TakeBird() {
    if (disabledBirds->childCount() > 0) {
        disabledBirds->lastChild().SetParent(*activeBirds, Keep::WorldPose);
    } else {
        Bird& made = Instantiate(*srcBird, *activeBirds);
        made.time = Time::time() + static_cast<float>(totalBirdCount++) / kPi;
        made.node().SetLocalScale(float3(Random::Range(0.8f, 1.2f)));
    }
    // Reused or new, the bird is now the last child of `activeBirds`.
    Bird& bird = activeBirds->lastChild().Get<Bird>();
    // Shifts the bird's clock by whole steps, to within one step before now, which keeps its
    // phase. If dt were 0.5, a clock at 1.2 would become 2.7 at time 3.0.
    bird.time += std::floor((Time::time() - bird.time) / Bird::dt) * Bird::dt;
    return bird;
}

void BirdFlock::CreateBirdOn(BirdLanding& landing) {
    Bird& bird = *birds.emplace_back(&TakeBird());
    // The state goes first because SetLanding then resets the waiting time to now, and the random
    // 3 to 25 seconds below are added to that. The landing must be set before the bird is placed,
    // as GetLandingPos is given nothing but the bird.
    SetState(bird, State::Stopping);
    SetLanding(bird, &landing);
    bird.PlaceAtRest(GetLandingPos(bird), FirstSeatedRotation(landing));
    bird.mf0->SetMesh(nullptr);
    if (Random::value() < 0.1f) {
        bird.mf1->SetMesh(landMesh);
    } else {
        bird.mf1->SetMesh(Random::value() < 0.5f ? halfSitMesh : sitMesh);
    }
    bird.lastActionTime += Random::Range(3.0f, 25.0f);
    ++activeBirdsCount;
}

// Leaves the landing, the state and `activeBirdsCount` to the caller. It also shortens `birds`, so
// a loop over that list must not step past the slot afterwards.
void BirdFlock::Park(Bird& bird) {
    std::erase(birds, &bird);
    bird.node().SetParent(*disabledBirds, Keep::WorldPose);
}

void BirdFlock::OnReset() {
    while (!birds.empty()) {
        Bird& bird = *birds.back();
        // The same mesh on both renderers leaves no change of pose to fade when the bird is
        // reused.
        bird.mf0->SetMesh(glideMesh);
        bird.mf1->SetMesh(glideMesh);
        SetLanding(bird, nullptr);
        Park(bird);
        bird.statePrev = bird.stateNext = State::Leaving;
    }
    activeBirdsCount = 0;
    optimalBirdCountDirty = true;
    CalculateOptimalLandings();
}

void BirdFlock::UprootRadius(float3 pos, float radius, float speed) {
    // Relies on the order by x from OnUpdate. A negative result is the complement of the insertion
    // point, hence the `~`. With x = 5 and a radius of 2, the scan starts at 3 and stops beyond 7.
    // Uprooting does not alter the list, so the span stays valid.
    const int found = ExtraMath::BinarySearch(birds, pos.x - radius,
                                              [](const Bird* bird) { return bird->pos.x; });
    for (Bird* bird : std::span(birds).subspan(found < 0 ? ~found : found)) {
        if (bird->pos.x > pos.x + radius) break;
        if (LengthSquared(bird->pos - pos) <= radius * radius) UprootBird(*bird, speed);
    }
}

void BirdFlock::UprootBird(Bird& bird, float speed) {
    if (bird.stateNext == State::Stopped) {
        // The step becomes a straight line that passes through where the bird is seen just now.
        const float3 velocity = (bird.landing->normal + 0.5f * Random::insideUnitSphere()) * speed;
        bird.velocityPrev = bird.velocityNext = velocity;
        // At progress p the line is at posMid + (p - 0.5) * velocity. A bird startled at p = 0.25
        // gets its middle a quarter of the velocity ahead, which puts it exactly where it was.
        // This block reads the landing's normal, so it must run before SetLanding.
        bird.posMid = bird.pos + (0.5f - bird.progress()) * velocity;
    }
    // One that was on its way out has rejoined the flock.
    if (bird.stateNext == State::Leaving) ++activeBirdsCount;
    SetLanding(bird, nullptr);
    SetState(bird, State::Boiding);
    bird.mf1->SetMesh(flapMesh);
    ++takeOffCount;
    takeOffPos += bird.node().position();
}

// Picks a square first and then a landing within it, so a lone perch on its square is chosen more
// often than one of many on another. Squares without a running landing cost a try.
BirdLanding* BirdFlock::TryGetRandomLanding() const {
    const Node& squares = *master->graph->squares;
    if (squares.childCount() == 0) return nullptr;
    auto found = ListPool<BirdLanding*>::Get();
    for (int tries = 0; tries < kLandingTries && found.empty(); ++tries) {
        squares.child(Random::Range(0, squares.childCount())).CollectInChildren(found);
        std::erase_if(found, [](const BirdLanding* landing) { return !landing->running(); });
    }
    return found.empty() ? nullptr : Random::Pick(found);
}

}  // namespace Vellmark::Life
