/*
 * Tests how a flock of birds grows with its perches, takes fright, flies, lands and leaves. The
 * fixture sets out perches, and Populate() resets the world and gives the birds a second to sit
 * down. The tests then startle birds, hide or add perches and let time run. ExpectTrueCounts()
 * works out the flock's running totals afresh from the birds and perches, so a count that has
 * drifted shows up after such a change.
 */
#include "life/bird_flock.h"

#include "engine/particles/particle_system.h"
#include "input/click_effect.h"
#include "life/bird.h"
#include "life/landing_yard.h"

namespace {

using namespace Vellmark;
using namespace Vellmark::Life;
using State = BirdFlock::State;

class BirdFlockTest : public LandingYard<BirdLanding> {
protected:
    void Populate(int landingCount) {
        FillTo(landingCount);
        world().ResetState();
        Settle();
        RunSeconds(1);
    }

    int CountIn(State state) const {
        // Goes by stateNext, so a change of state counts at once, even while statePrev still holds
        // the old one.
        return static_cast<int>(std::ranges::count(flock.birds, state, &Bird::stateNext));
    }

    void StartleAll() { flock.UprootRadius(float3(0), 1000, 1); }

    void ExpectTrueCounts() const {
        // Birds on their way out stay in the list but no longer count as active.
        EXPECT_EQ(flock.activeBirdsCount, std::ssize(flock.birds) - CountIn(State::Leaving));
        int held = 0;
        for (const BirdLanding* landing : landings) {
            held += landing->bird != nullptr;
            // The perch itself is not left out: at distance 0 its own bird counts as company. With
            // one bird on it and one 1.0 away the count is 2.
            const auto isCompany = [&](const BirdLanding* other) {
                return other->bird && glm::distance(other->pos(), landing->pos()) <= 1.1f;
            };
            // A perch that is not running must show no company, however many birds sit around it.
            const auto company =
                landing->running() ? std::ranges::count_if(landings, isCompany) : 0;
            ASSERT_EQ(landing->neighbourCount, company);
            ASSERT_TRUE(!landing->bird || landing->bird->landing == landing);
        }
        EXPECT_EQ(flock.assignedBirdsCount, held);
    }

    // Has the two fly one step along z, that far apart in x. Gives how much the gap then widens.
    float SpreadOfPair(float gap) {
        flock.OnReset();
        for (const float side : {-0.5f, 0.5f}) {
            Bird& bird =
                *flock.birds.emplace_back(&Instantiate(*flock.srcBird, *flock.activeBirds));
            // Comes first, so that the velocity, state and time set below are the ones that hold.
            bird.PlaceAtRest({side * gap, 20, 0}, quaternion());
            bird.velocityNext = bird.velocityPrev = kForward;
            bird.stateNext = State::Leaving;
            // Set back by one step, so that a step is due when the frame runs.
            bird.time = Time::time() - Bird::dt;
        }
        RunFrames();
        return flock.birds[1]->velocityNext.x - flock.birds[0]->velocityNext.x;
    }

    BirdFlock& flock = *world().flock;
};

TEST_F(BirdFlockTest, TheFlockFollowsTheNumberOfPerches) {
    const struct {
        int landings, min, ideal, max;
    } cases[] = {{0, 0, 0, 0},  {36, 0, 0, 2},     {87, 0, 3, 5},
                 {88, 1, 3, 5}, {400, 10, 14, 17}, {5000, 55, 64, 72}};
    for (const auto& [count, min, ideal, max] : cases) {
        Populate(count);
        EXPECT_EQ(int3(flock.minBirdCount, flock.idealBirdCount, flock.maxBirdCount),
                  int3(min, ideal, max));
        EXPECT_GE(flock.activeBirdsCount, min);
        // With a minimum of 0 no bird comes at all, even if the ideal is higher: 87 perches have
        // an ideal of 3 and stay empty, while 88 have a minimum of 1 and get birds.
        EXPECT_LE(flock.activeBirdsCount, min > 0 ? max : 0);
        EXPECT_EQ(CountIn(State::Stopped), flock.activeBirdsCount);
    }
}

TEST_F(BirdFlockTest, AnEditStartlesTheBirdsNearItWithoutAJump) {
    Populate(900);
    const float3 center = flock.birds.front()->pos;
    std::vector<std::pair<Bird*, float3>> before;
    for (Bird* bird : flock.birds) before.emplace_back(bird, bird->pos);
    // Keeps naming the source the field points at now; the last check reads the field anew.
    const AudioSource& source = *flock.audioSource0;

    world().clickEffect->Click(true, {center.x, center.z}, 3, VoxelType::Red);
    RunFrames();
    for (const auto& [bird, was] : before) {
        // The edit is at height 3, so its middle lies at 3.5, and birds within 1 of that take off.
        const bool near = glm::distance(was, {center.x, 3.5f, center.z}) <= 1;
        EXPECT_EQ(bird->stateNext, near ? State::Boiding : State::Stopped);
        EXPECT_LT(glm::distance(bird->pos, was), 0.1f);
    }
    // Without these two the loop could pass with all the birds on one side of the limit.
    EXPECT_GT(CountIn(State::Boiding), 0);
    EXPECT_GT(CountIn(State::Stopped), 0);
    ExpectTrueCounts();

    EXPECT_TRUE(source.clip);
    EXPECT_LT(glm::distance(source.node().position(), center), 1);
    StartleAll();
    RunFrames();
    EXPECT_FALSE(flock.audioSource0->clip) << "too soon for another sound";
}

TEST_F(BirdFlockTest, StartledBirdsCircleAndAllComeDownOnPerchesAgain) {
    Populate(400);
    StartleAll();
    RunSeconds(7.5f);
    EXPECT_EQ(CountIn(State::Boiding), flock.activeBirdsCount);

    clock().frameSeconds = 0.1;
    ASSERT_TRUE(RunUntil([&] { return CountIn(State::Stopped) == flock.activeBirdsCount; }));
    RunSeconds(120);
    ExpectTrueCounts();
    for (const Bird* bird : flock.birds) {
        // In two minutes a seated bird may take off again, so only those at rest in both states
        // are measured.
        if (bird->statePrev != State::Stopped || bird->stateNext != State::Stopped) continue;
        // The seat rises with the bird's size: 0.045 above the perch at scale 1, 0.09 at scale 2.
        const float3 seat = bird->landing->pos() + 0.045f * bird->node().localScale().x * kUp;
        EXPECT_LT(glm::distance(bird->node().position(), seat), 0.007f);
        EXPECT_GT(bird->node().up().y, 0.999f);
    }
}

TEST_F(BirdFlockTest, FlockmatesKeepTheirDistance) {
    EXPECT_GT(SpreadOfPair(1), 0.1f);
    EXPECT_LT(SpreadOfPair(1.8f), -0.02f);
    EXPECT_EQ(SpreadOfPair(2.1f), 0);
    // Two birds in one spot have no direction between them; normalizing it would give NaN, which
    // equals nothing and would fail here.
    EXPECT_EQ(SpreadOfPair(0), 0) << "no direction, and no NaN";
}

TEST_F(BirdFlockTest, APerchAddedBesideSeatedBirdsCountsThemAsCompany) {
    Populate(400);
    ASSERT_GT(flock.assignedBirdsCount, 0);
    for (const Bird* bird : flock.birds) {
        // Chosen around the reach of 1.1: the first two perches gain this bird as company, the
        // third does not.
        for (const float offset : {0.05f, 1.0f, 1.2f}) {
            AddLanding(bird->landing->pos() + float3(offset, 0, 0));
        }
    }
    ExpectTrueCounts();
}

TEST_F(BirdFlockTest, ABirdThatLosesItsPerchFliesOffUnlessThereAreTooMany) {
    Populate(400);
    Bird& flier = *flock.birds.front();
    Hide(*flier.landing);
    EXPECT_EQ(flier.stateNext, State::Boiding);
    EXPECT_TRUE(flock.featherEffect->particles().empty());

    // 400 perches allow up to 17 birds, but 36 allow only 2. With just the taken perches left the
    // flock is far over its limit, so the next bird to lose its seat is removed in a puff of
    // feathers.
    for (BirdLanding* landing : landings) {
        if (!landing->bird) Hide(*landing);
    }
    Bird& surplus = *flock.birds.back();
    Hide(*surplus.landing);
    EXPECT_EQ(surplus.node().parent(), flock.disabledBirds);
    EXPECT_FALSE(flock.featherEffect->particles().empty());
    ExpectTrueCounts();
}

TEST_F(BirdFlockTest, SurplusBirdsLeaveAndAreCalledBackOrReused) {
    Populate(400);
    const int made = flock.totalBirdCount;
    // The birds must be in the air before the perches go, since a surplus bird that loses its seat
    // vanishes at once and never reaches Leaving.
    StartleAll();
    for (BirdLanding* landing : landings) Hide(*landing);
    RunSeconds(0.5f);
    EXPECT_EQ(CountIn(State::Leaving), made);

    // A fright must not bring leaving birds back or count them a second time.
    StartleAll();
    ExpectTrueCounts();
    RunSeconds(0.5f);
    EXPECT_EQ(flock.activeBirdsCount, 0);

    // The 400 hidden perches still count towards the 500, so 100 usable ones are added.
    FillTo(500);
    RunFrames();
    EXPECT_EQ(CountIn(State::Boiding), 4) << "the ideal for 100 perches";
    RunSeconds(30);
    EXPECT_EQ(flock.disabledBirds->childCount(), made - 4);
    ExpectTrueCounts();

    flock.OnReset();
    ExpectTrueCounts();
    Populate(500);
    EXPECT_GT(flock.activeBirdsCount, 0);
    // The total stays the same because the put-away birds are used again and no new ones are made.
    EXPECT_EQ(flock.totalBirdCount, made);
}

TEST_F(BirdFlockTest, ABirdSentAwayFromRestDoesNotHangInTheAir) {
    FillTo(400);
    // Creation goes in steps; it is run to its end here without a frame passing.
    while (flock.IterateBirdCreation()) {
    }
    Bird& loner = *flock.birds.front();
    loner.PlaceAtRest({0, 20, 0}, quaternion());
    // Startled first and robbed of its perches after, so the bird has to leave from the standstill
    // it was placed in.
    flock.UprootRadius(loner.pos, 100, 1);
    for (BirdLanding* landing : landings) Hide(*landing);
    RunSeconds(30);
    EXPECT_TRUE(flock.birds.empty());
}

}  // namespace
