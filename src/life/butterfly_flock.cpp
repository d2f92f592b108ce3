/*
 * Keeps the number of butterflies in proportion to the blossoms turned on, and flies each one over
 * or onto its blossom. AddLanding and RemoveLanding keep the count and move butterflies between
 * the active and the parked node. OnUpdate takes the steps that are due and then shows every
 * active butterfly. A step sets velocity, rotation, state and pose, which Flier turns into smooth
 * motion. A butterfly and its landing point at each other, and SetLanding changes both ends
 * together, so changes of landing go through it.
 */
#include "life/butterfly_flock.h"

#include <algorithm>

#include "core/extra_math.h"
#include "engine/base/log.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/math/random.h"
#include "graph/graph.h"
#include "life/butterfly.h"
#include "life/butterfly_landing.h"
#include "props/prop_radius_iterator.h"
#include "world/world_master.h"

namespace Vellmark::Life {

using namespace Qz::Utils::ExtraMath;

namespace {

constexpr float kButterfliesPerLanding = 0.05f;
// The margin between these keeps one from coming and going with a single landing.
constexpr float kAddingShare = 0.9f, kKeepingShare = 1.1f;
constexpr int kMostButterflies = 32;

// Of settling or taking off, and of trying another landing, at each step.
constexpr float kStateChangeChance = 0.004f, kLandingChangeChance = 0.05f;
constexpr float kSearchRadius = 0.8f, kSearchOffset = 0.4f;
constexpr float kSeatHeight = 0.01f, kHoverHeight = 0.3f;
constexpr float kArrivalSquaredDistance = 0.02f;
constexpr float kCruisingSpeed = 0.2f;
constexpr float3 kTakeOffVelocity{0, 0.4f, 0.2f};

// For 200 landings this gives 9 with the adding share and 11 with the keeping share: no more are
// added from 9 on, and none is removed until there are more than 11.
int CountFor(int landings, float share) {
    return RoundToInt(static_cast<float>(landings) * kButterfliesPerLanding * share);
}

void SetPose(const Butterfly& butterfly, const MeshPtr& mesh) {
    butterfly.node().FindInChildren<MeshRenderer>()->SetMesh(mesh);
}

// A breeze that changes smoothly with place and time.
float3 Drift(float3 place, float time) {
    const float slow = time * 0.01f;
    // Each axis reads another coordinate at an offset of its own, so the three do not sway in
    // unison.
    const float3 noise(PerlinNoise(place.y, slow + 0.5412f), PerlinNoise(place.z, slow + 4.1235f),
                       PerlinNoise(place.x, slow + 9.8441f));
    return 0.4f * (noise - 0.5f);
}

void FaceAlongPath(Butterfly& butterfly) {
    // Halving the height makes it pitch less than its path climbs.
    const float3 heading = butterfly.velocityNext * float3(1, 0.5f, 1);
    if (LengthSquared(heading) > 1e-5f) {
        butterfly.rotation1 = LookRotation(heading);
    } else if (heading == float3(0)) {
        butterfly.rotation1 = LookRotation(SetY(butterfly.node().child(0).forward(), 0));
    }
}

}  // namespace

void ButterflyFlock::AddLanding(ButterflyLanding& landing) {
    // The landing is counted before the test and even if it gets no butterfly, as RemoveLanding
    // takes one off in either case.
    const int allowed = std::min(kMostButterflies, CountFor(++landingCount, kAddingShare));
    if (activeButterflies->childCount() >= allowed) return;

    Butterfly& butterfly = TakeButterfly();
    // Clears the pose and velocity that a reused butterfly brings from its earlier life.
    butterfly.PlaceAtRest(landing.node().position(), landing.node().rotation());
    // Setting the clock back makes steps overdue, which OnUpdate catches up on at one a frame. One
    // second back means about three steps.
    butterfly.time = Time::time() - static_cast<float>(Random::Range(0, 2));
    if (Random::value() < 0.5f) {
        butterfly.state = State::Flying;
        SetPose(butterfly, flapMesh);
    } else {
        butterfly.state = State::Stopped;
        SetPose(butterfly, Random::value() < 0.2f ? sitFlapMesh : sitMesh);
    }
    // A reused butterfly may still hold a landing from before OnReset; this releases it.
    SetLanding(butterfly, &landing);
}

void ButterflyFlock::RemoveLanding(ButterflyLanding& landing) {
    Butterfly* holder = landing.butterfly;
    if (CountFor(--landingCount, kKeepingShare) < activeButterflies->childCount()) {
        // The holder goes first, since it loses its seat anyway. Otherwise there is a first child
        // to take, because the active count has just been found to be above a number that is not
        // negative.
        Butterfly& surplus = holder ? *holder : activeButterflies->child(0).Get<Butterfly>();
        SetLanding(surplus, nullptr);
        Park(surplus);
    } else if (holder) {
        SetLanding(*holder, nullptr);
        SetPose(*holder, flapMesh);
        // It has to leave Stopped, or Step would let it rest in mid-air. As a flier without a
        // landing it looks for a new one at its next step, or is parked.
        holder->state = State::Flying;
    }
}

void ButterflyFlock::OnReset() {
    while (activeButterflies->childCount() > 0) {
        Park(activeButterflies->lastChild().Get<Butterfly>());
    }
}

Butterfly& ButterflyFlock::TakeButterfly() {
    if (disabledButterflies->childCount() > 0) {
        disabledButterflies->child(0).SetParent(*activeButterflies, Keep::WorldPose);
    } else {
        Node& made = srcButterfly->node().Instantiate(*activeButterflies);
        // The size is drawn only when one is made; a reused butterfly keeps its own.
        made.SetLocalScale(float3(Random::Range(0.8f, 1.2f)));
    }
    // Relies on both branches adding the butterfly as the last child.
    return activeButterflies->lastChild().Get<Butterfly>();
}

void ButterflyFlock::Park(Butterfly& butterfly) {
    butterfly.node().SetParent(*disabledButterflies, Keep::WorldPose);
}

void ButterflyFlock::SetLanding(Butterfly& butterfly, ButterflyLanding* landing) {
    if (butterfly.landing == landing) return;
    // The old landing is freed before the new one is taken, so that no landing is left pointing at
    // a butterfly that has moved on.
    if (butterfly.landing) SetButterfly(*butterfly.landing, nullptr);
    if (landing) SetButterfly(*landing, &butterfly);
    butterfly.landing = landing;
}

void ButterflyFlock::SetButterfly(ButterflyLanding& landing, Butterfly* butterfly) {
    if (landing.butterfly == butterfly) return;
    if (landing.butterfly && butterfly) Log::Error("landing.bird");
    landing.butterfly = butterfly;
}

void ButterflyFlock::OnUpdate() {
    // From the end, since a step may park its butterfly.
    for (int index = activeButterflies->childCount() - 1; index >= 0; --index) {
        auto& butterfly = activeButterflies->child(index).Get<Butterfly>();
        if (butterfly.stepIsDue()) Step(butterfly);
    }
    for (Node& live : activeButterflies->children()) live.Get<Butterfly>().Show(live);
}

void ButterflyFlock::Step(Butterfly& butterfly) {
    // Moves the butterfly on by the velocity chosen last time, so all that follows decides from
    // its new place.
    butterfly.BeginStep();
    if (butterfly.state == State::Stopped) return Rest(butterfly);
    if (!butterfly.landing) FindNewLanding(butterfly);
    if (!butterfly.landing) return Park(butterfly);

    Fly(butterfly);
    // Fly may have seated it, and one on its way down must not change its mind.
    if (butterfly.state != State::Flying) return;
    // At 0.3 seconds a step, 0.004 means a wait of about 75 seconds on average, and 0.05 for a new
    // landing about 6.
    if (Random::value() < kStateChangeChance) {
        butterfly.state = State::Stopping;
    } else if (Random::value() < kLandingChangeChance) {
        ChangeLanding(butterfly);
    }
}

void ButterflyFlock::Rest(Butterfly& butterfly) const {
    butterfly.velocityNext = float3(0);
    if (Random::value() >= kStateChangeChance) return;
    butterfly.state = State::Flying;
    // The push is in the butterfly's own axes, so it leaves in a direction that depends on how it
    // sat, and its scale counts too.
    butterfly.velocityNext = TransformVector(butterfly.node().localToWorld(), kTakeOffVelocity);
    SetPose(butterfly, flapMesh);
}

void ButterflyFlock::FindNewLanding(Butterfly& butterfly) const {
    const float3 ahead = butterfly.posMid + butterfly.velocityNext + kSearchOffset * kUp;
    for (auto& near : master->propPlacer->GetPropIterator<ButterflyLanding>(ahead, kSearchRadius)) {
        // Each free landing replaces the one before, which SetLanding releases, so the last one
        // found is kept.
        if (!near.butterfly) SetLanding(butterfly, &near);
    }
}

void ButterflyFlock::ChangeLanding(Butterfly& butterfly) const {
    const float3 below = butterfly.posMid - kSearchOffset * kUp;
    ButterflyLanding* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (auto& near : master->propPlacer->GetPropIterator<ButterflyLanding>(below, kSearchRadius)) {
        if (near.butterfly) continue;
        // Chance adds up to 1 while the squared distance stays within about 0.64, so the nearest
        // blossom is favoured but often loses.
        const float cost = Random::value() + LengthSquared(near.node().position() - below);
        if (cost >= bestCost) continue;
        best = &near;
        bestCost = cost;
    }
    if (best) SetLanding(butterfly, best);
}

void ButterflyFlock::Fly(Butterfly& butterfly) const {
    const bool descends = butterfly.state == State::Stopping;
    const Node& blossom = butterfly.landing->node();
    const float3 seat = blossom.TransformPoint(kSeatHeight * kUp);
    // On the way down it aims the lower the nearer it is, and so comes in from above.
    const float heightShare = descends ? LengthSquared(seat - butterfly.posMid) : 1;
    const float3 hover = TransformVector(blossom.localToWorld(), kHoverHeight * kUp);
    // Half a unit from the seat, a descending butterfly aims at a quarter of the hover height
    // above it.
    const float3 toGoal = seat + hover * heightShare - butterfly.posMid;
    // The limit is squared: it alights from about 0.14 units away.
    if (descends && LengthSquared(toGoal) < kArrivalSquaredDistance) return Alight(butterfly, seat);

    // A reference, because Wander changes the same field halfway through.
    float3& velocity = butterfly.velocityNext;
    velocity *= 0.7f;
    if (descends) {
        velocity += 0.1f * toGoal;
    } else {
        Wander(butterfly, toGoal);
    }
    velocity += 0.1f * Random::insideUnitSphere();
    // Draws the speed towards cruising without fixing it: 0.5 becomes 0.41.
    velocity = Lerp(velocity, kCruisingSpeed * Normalized(velocity), 0.3f);
    // Averaging with the whole remaining way makes the descent close in at every step, whatever
    // the random nudge.
    if (descends) velocity = (velocity + toGoal) * 0.5f;
    FaceAlongPath(butterfly);
}

void ButterflyFlock::Alight(Butterfly& butterfly, float3 seat) const {
    butterfly.velocityNext = seat - butterfly.posMid;
    butterfly.state = State::Stopped;
    const float3 heading =
        butterfly.node().forward() + 0.2f * kUp + 0.5f * Random::insideUnitSphere();
    // The blossom's y goes first, as the direction that is met exactly; the quarter turn then
    // brings it to the butterfly's own y. The heading only decides which way it faces.
    butterfly.rotation1 =
        LookRotation(butterfly.landing->node().up(), heading) * AxisRotation(kRight, 90);
    SetPose(butterfly, Random::value() < 0.2f ? sitMesh : sitFlapMesh);
}

// The pull towards the goal is nil within about 0.7 units, a quarter of the way at 1 unit, and the
// whole way from about 1.6.
void ButterflyFlock::Wander(Butterfly& butterfly, float3 toGoal) const {
    float3& velocity = butterfly.velocityNext;
    // A pull of more than the whole way would overshoot, further at every step.
    velocity += toGoal * Clamp01((LengthSquared(toGoal) - 0.5f) * 0.5f);
    velocity += Drift(butterfly.posMid, butterfly.time);
    // Sampled where this step would lead, a little lower, so it has to follow the pull and the
    // drift.
    const auto [normal, coverage] =
        master->graph->SampleNormalCoverage(butterfly.posMid + velocity - 0.1f * kUp);
    // Coverage of 0.5 pushes back with 0.4 of the normal, and full coverage with 1.4.
    if (coverage > 0.3f) velocity += normal * ((coverage - 0.3f) * 2);
}

}  // namespace Vellmark::Life
