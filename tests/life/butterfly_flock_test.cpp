/*
 * Checks how butterflies are matched to landings in a bare world: that a radius query agrees with
 * a plain distance scan, that the number of butterflies rises and falls with the landings, and how
 * one moves between landings or is put away. The tests change the landings through AddLanding,
 * FillTo and Hide, then read the flock's counts at once or let time run before they look at a
 * butterfly.
 */
#include "life/butterfly_flock.h"

#include <set>

#include "engine/math/random.h"
#include "life/butterfly.h"
#include "life/butterfly_landing.h"
#include "life/landing_yard.h"

namespace {

using namespace Vellmark::Life;
using State = ButterflyFlock::State;

class ButterflyFlockTest : public LandingYard<ButterflyLanding> {
protected:
    int liveCount() const { return flock.activeButterflies->childCount(); }
    Butterfly& first() const { return flock.activeButterflies->child(0).Get<Butterfly>(); }

    ButterflyFlock& flock = *world().butterflyFlock;
};

TEST_F(ButterflyFlockTest, TheRadiusQueryFindsEachShownLandingOnce) {
    for (int i = 0; i < 300; ++i) {
        // Every third stands right on the borders of cells.
        const float3 place = 3.0f * Random::insideUnitSphere();
        ButterflyLanding& landing = AddLanding(i % 3 == 0 ? glm::round(place) : place);
        if (i % 5 == 0) Hide(landing);
    }
    for (int i = 0; i < 50; ++i) {
        const float3 center = 3.0f * Random::insideUnitSphere();
        const float radius = Random::Range(0.0f, 3.0f);
        // Multisets, because a landing that the query yields twice would go unnoticed in a plain
        // set.
        std::multiset<ButterflyLanding*> found, expected;
        for (auto& landing : placer().GetPropIterator<ButterflyLanding>(center, radius)) {
            found.insert(&landing);
        }
        for (ButterflyLanding* landing : landings) {
            const bool near = glm::distance(landing->node().position(), center) <= radius;
            if (near && landing->running()) expected.insert(landing);
        }
        ASSERT_EQ(found, expected);
    }
    const auto perches = placer().GetPropIterator<BirdLanding>(float3(0), 3);
    EXPECT_TRUE(perches.begin() == perches.end());
}

TEST_F(ButterflyFlockTest, TheirNumberFollowsTheBlossomsWithAMargin) {
    // The answer depends on the direction: 100 landings give 4 on the way up but 6 on the way
    // down, and 11 give none or one.
    for (const int2& step : {int2(11, 0), {12, 1}, {33, 1}, {34, 2}, {100, 4}, {1000, 32}}) {
        FillTo(step.x);
        EXPECT_EQ(liveCount(), step.y) << step.x;
    }
    for (const int2& step : {int2(600, 32), {100, 6}, {11, 1}, {0, 0}}) {
        while (flock.landingCount > step.x) Hide(*landings[flock.landingCount - 1]);
        EXPECT_EQ(liveCount(), step.y) << step.x;
    }
    for (const ButterflyLanding* landing : landings) EXPECT_FALSE(landing->butterfly);
    // The list still holds the 1000 hidden landings, so this adds just 12 shown ones, enough for
    // one of the 32 parked butterflies.
    FillTo(1012);
    EXPECT_EQ(flock.disabledButterflies->childCount(), 31) << "one is reused";
}

TEST_F(ButterflyFlockTest, OneFluttersNearItsBlossomSettlesOnItAndTakesOffAgain) {
    FillTo(30);
    Butterfly& butterfly = first();
    clock().frameSeconds = 0.25;
    std::set<const ButterflyLanding*> visited;
    for (const State awaited : {State::Flying, State::Stopped, State::Flying, State::Stopped}) {
        ASSERT_TRUE(RunUntil([&] {
            visited.insert(butterfly.landing);
            EXPECT_LT(glm::distance(butterfly.pos, butterfly.landing->node().position()), 2);
            return butterfly.state == awaited;
        }));
    }
    EXPECT_GT(visited.size(), 1u);
    RunSeconds(0.75f);
    const float3 seat = butterfly.landing->node().position() + 0.01f * kUp;
    EXPECT_LT(glm::distance(butterfly.node().position(), seat), 1e-4f);
    EXPECT_GT(butterfly.node().up().y, 0.999f);
}

TEST_F(ButterflyFlockTest, OneThatLosesItsBlossomTakesAnotherOrIsParked) {
    FillTo(11);
    ButterflyLanding& own = AddLanding({20, kHeight, 0});
    ButterflyLanding& next = AddLanding({20.1f, kHeight + 0.2f, 0});
    Butterfly& butterfly = first();
    Hide(own);
    ASSERT_TRUE(RunUntil([&] { return butterfly.landing == &next; }, 30));

    butterfly.PlaceAtRest({25, kHeight, 0}, quaternion());
    RunSeconds(10);
    EXPECT_LT(glm::distance(butterfly.pos, next.node().position()), 2) << "back from afar";

    // Eleven landings remain, for which the margin alone would keep one butterfly, but they lie 20
    // or more away, so it is parked for want of a near one.
    Hide(next);
    RunSeconds(0.5f);
    EXPECT_EQ(liveCount(), 0);
    EXPECT_FALSE(butterfly.landing);
}

}  // namespace
