// How a bird finds a perch, comes down on it and passes its time there.
#include "core/extra_math.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/math/random.h"
#include "life/bird.h"
#include "life/bird_flock.h"
#include "life/bird_landing.h"
#include "props/prop_radius_iterator.h"
#include "world/world_master.h"

namespace Vellmark::Life {

using namespace Qz::Utils::ExtraMath;

namespace {

// Added to the perch height when a bird stands up, times the bird's y scale.
constexpr float kStandingRise = 0.01f;
constexpr float kSightRadius = 1;
// A cosine, so a landing may lie up to about 37 degrees off the bird's heading.
constexpr float kLeastAlignment = 0.8f;
constexpr float kApproachSpeed = 0.7f;
constexpr float kTouchDownDistance = 0.3f;
constexpr float kHopRadius = 0.8f;
constexpr int kSeatYaw = 20;

// For a unit normal, 0.95 allows a tilt of about 18 degrees from straight up.
bool IsLevel(const BirdLanding& landing) {
    return landing.normal.y > 0.95f;
}

// Outwards on an edge, and against the node's y on a level perch.
float3 Outlook(const BirdLanding& landing) {
    // Flattening drops whichever of the two is vertical. An edge with normal (1, 0, 0) and up (0,
    // 1, 0) gives (1, 0, 0); a level perch with normal (0, 1, 0) and up (0, 0, 1) gives (0, 0,
    // -1).
    return SetY(landing.normal - landing.node().up(), 0);
}

// Changes the velocity by at most `agility` a call, so a bird turns in a curve and does not snap
// to its goal.
void SteerTowards(Bird& bird, float3 goal, float agility) {
    const float3 wanted = GetClampedMagnitude(goal - bird.posMid, kApproachSpeed);
    bird.velocityNext = MoveTowards(bird.velocityNext, wanted, agility);
}

}  // namespace

float3 BirdFlock::GetLandingPos(const Bird& bird) {
    // The seat height grows with the bird, so that a large one does not sink into its perch.
    const float height = Bird::kSeatHeight * bird.node().localScale().x;
    return bird.landing->node().TransformPoint(-height * kRight);
}

// On an edge it leans over and looks down.
quaternion BirdFlock::SeatedRotation(const BirdLanding& landing, float yaw) {
    // On a level perch the node's y is nearly horizontal, so the gaze stays level too.
    const float3 gaze = SetY(Outlook(landing), -0.4f * landing.node().up().y);
    // The yaw stands on the left and so turns about the world's vertical, which keeps the downward
    // lean the same.
    return AxisRotation(kUp, yaw) * LookRotation(gaze);
}

quaternion BirdFlock::FirstSeatedRotation(const BirdLanding& landing) {
    return SeatedRotation(landing, static_cast<float>(Random::Range(-kSeatYaw, kSeatYaw)));
}

// The free landing that lies most nearly straight ahead, with a liking for company.
BirdLanding* BirdFlock::GetLanding(const Bird& bird) const {
    const float3 ahead = bird.posMid + bird.velocityNext;
    const float3 heading = Normalized(bird.velocityNext);
    BirdLanding* best = nullptr;
    float bestScore = 0;
    // The search is centred a step ahead, but alignment is measured from where the bird is now.
    for (auto& landing : master->propPlacer->GetPropIterator<BirdLanding>(ahead, kSightRadius)) {
        if (landing.bird) continue;
        const float alignment = glm::dot(heading, Normalized(landing.targetPos() - bird.posMid));
        // Company can outweigh aim: an alignment of 0.85 with three neighbours scores 1.15 and
        // beats a perfect 1.0 with none.
        const float score = alignment + 0.1f * static_cast<float>(landing.neighbourCount);
        if (alignment < kLeastAlignment || score <= bestScore) continue;
        best = &landing;
        bestScore = score;
    }
    return best;
}

void BirdFlock::LookForLanding(Bird& bird) {
    BirdLanding* landing = GetLanding(bird);
    if (!landing) return;
    // The landing comes first, because Approach reads `bird.landing` without a null check.
    SetLanding(bird, landing);
    SetState(bird, State::Landing);
    SteerTowards(bird, landing->targetPos(), 0.5f);
}

void BirdFlock::Approach(Bird& bird) const {
    const float3 perch = GetLandingPos(bird);
    const float distance = glm::distance(perch, bird.posMid);
    const quaternion outlook = LookRotation(Outlook(*bird.landing));
    bird.mf1->SetMesh(landMesh);
    if (distance < kTouchDownDistance) {
        // A velocity of exactly the remaining way puts the middle of the next step on the perch.
        bird.velocityNext = perch - bird.posMid;
        bird.rotation1 = Nlerp(bird.rotation0, outlook, 0.3f);
        SetState(bird, State::Stopping);
    } else {
        // The goal slides from the target point in to the perch. From 0.9 away it is all target
        // point; at 0.4 it is halfway, so the bird comes in from outside the surface.
        SteerTowards(bird, Lerp(perch, bird.landing->targetPos(), Clamp01(distance + 0.1f)), 0.8f);
        bird.rotation1 = Nlerp(LookRotation(bird.velocityNext, bird.lift()), outlook, 0.1f);
    }
}

void BirdFlock::Settle(Bird& bird) const {
    // With no velocity left, the curve of this step ends on the perch itself.
    bird.velocityNext = float3(0);
    SetState(bird, State::Stopped);
    bird.mf1->SetMesh(halfSitMesh);
    bird.rotation1 = FirstSeatedRotation(*bird.landing);
}

void BirdFlock::Fidget(Bird& bird) {
    // Stamped whatever follows, even a hop that finds nowhere to go.
    bird.lastActionTime = Time::time();
    if (Random::value() < 0.1f) {
        Hop(bird);
    } else if (Random::value() < 0.3f) {
        ChangeSeatedPose(bird);
    } else {
        const float widest = IsLevel(*bird.landing) ? 2 * kSeatYaw : kSeatYaw;
        bird.rotation1 = SeatedRotation(*bird.landing, Random::Range(-widest, widest));
    }
}

void BirdFlock::ChangeSeatedPose(Bird& bird) const {
    const bool rises = Random::value() < 0.5f;
    if (!IsLevel(*bird.landing)) return bird.mf1->SetMesh(rises ? halfSitMesh : sitMesh);

    bird.mf1->SetMesh(rises ? standMesh : sitMesh);
    // Measured from the perch and not from the bird's present height, so rising twice does not
    // lift it twice.
    bird.velocityNext = GetLandingPos(bird) - bird.posMid;
    if (rises) bird.velocityNext.y += kStandingRise * bird.node().localScale().y;
}

// To a landing close by, if one has better company.
void BirdFlock::Hop(Bird& bird) {
    const float3 here = bird.landing->pos();
    const auto appeal = [here](const BirdLanding& landing) {
        // With two neighbours here the bar is 0.6; a landing 0.5 away with three scores 0.9 - 0.25
        // = 0.65. Chance adds up to 0.2 to either.
        return 0.3f * static_cast<float>(landing.neighbourCount) -
               LengthSquared(landing.pos() - here) + 0.2f * Random::value();
    };
    BirdLanding* choice = nullptr;
    float bar = appeal(*bird.landing);
    for (auto& landing : master->propPlacer->GetPropIterator<BirdLanding>(here, kHopRadius)) {
        if (landing.bird) continue;
        const float score = appeal(landing);
        if (score < bar) continue;
        choice = &landing;
        bar = score;
    }
    if (!choice) return;

    // Must come before GetLandingPos, which reads the bird's landing. The whole hop is then made
    // in a single step.
    SetLanding(bird, choice);
    bird.velocityNext = GetLandingPos(bird) - bird.posMid;
    bird.mf1->SetMesh(landMesh);
    bird.rotation1 = LookRotation(SetY(bird.velocityNext, 0));
    SetState(bird, State::Stopping);
}

}  // namespace Vellmark::Life
