/*
 * Plays clicks into a running test world and checks what is seen and heard of them. Some tests
 * click on the screen, others call the effect directly, and the last two hand contact reports
 * straight to the chips' callbacks. Sound is judged either by recording the mixer frame by frame
 * or by looking at the pooled audio sources that were lent. The order of clicks and the waits
 * between them matter, because the pitch of a click depends on both.
 */
#include "input/click_effect.h"

#include <gtest/gtest.h>

#include "economy/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "graph/graph.h"
#include "input/audio_source_pool.h"
#include "input/click_particle_sound.h"
#include "input/ground_clicker.h"
#include "render/material_master.h"
#include "support/test_world.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;
using Recording = std::vector<float2>;

constexpr int2 kHere{0, 0};

// Takes the louder channel of each frame. A silent recording gives exactly 0, which the tests for
// silence compare with.
float PeakOf(const Recording& sound) {
    float peak = 0;
    for (const float2& frame : sound) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

// The strongest frequency from 100 to 1000 Hz.
float NoteOf(const Recording& sound) {
    // Tries each candidate in steps of 4 Hz and turns the left channel's samples round a circle at
    // that rate. Samples that swing at the same rate pile up in one direction, whatever their
    // phase, so the longest sum marks the note.
    float note = 0, strongest = 0;
    for (int hertz = 100; hertz <= 1000; hertz += 4) {
        const float step = 2 * kPi * static_cast<float>(hertz) / AudioClip::kSampleRate;
        float2 sum;
        for (size_t i = 0; i < sound.size(); ++i) {
            const float phase = step * static_cast<float>(i);
            sum += sound[i].x * float2(std::cos(phase), std::sin(phase));
        }
        if (glm::length(sum) <= strongest) continue;
        strongest = glm::length(sum);
        note = static_cast<float>(hertz);
    }
    return note;
}

// Starts with one quay, after a pause.
class ClickEffectTest : public testing::Test, public TestWorld {
protected:
    // The wait comes before the first click so that it counts as one after a pause, which the
    // pitch tests expect at the middle pitch of 1.2.
    ClickEffectTest() {
        Load({.corners = {{0, 0, 1}}, .voxels = {{15, 0}}});
        RunSeconds(2.5f);
    }

    // Plays on, and gives what the speaker would.
    Recording Record(float seconds) {
        // The number of sound frames that last one frame of the game, rounded down. It must be
        // above 0, or the loop below would never end.
        const auto perFrame = static_cast<size_t>(AudioClip::kSampleRate * clock().frameSeconds);
        Recording sound;
        while (static_cast<float>(sound.size()) < seconds * AudioClip::kSampleRate) {
            sound.resize(sound.size() + perFrame);
            // Mixes just the newly added tail, before the world moves on, so a click made right
            // before recording is heard from its start.
            Mixer::Instance()->Mix(std::span(sound).last(perFrame));
            RunFrames();
        }
        return sound;
    }

    // Far out at sea and high up, where no chip is heard for a while.
    float NoteOfClick(bool add) {
        effect.Click(add, {0, 0}, 40, VoxelType::Red);
        const float note = NoteOf(Record(0.1f));
        Record(0.1f);
        return note;
    }

    float4 Global(const char* name) { return Shader::globals().Get<float4>(name); }

    ClickEffect& effect = *world().clickEffect;
};

TEST_F(ClickEffectTest, TapsUndosAndRedosBurstInTheBlocksColourWhereItStands) {
    const auto expectBurst = [&](float sign) {
        EXPECT_LT(glm::distance(float3(Global("_ClickPosTime")), BlockCenter(kHere, 1)), 1e-3f);
        EXPECT_NEAR(Global("_ClickPosTime").w, Time::time(), 0.1f);
        EXPECT_EQ(Global("_ClickDirSign").w, sign);
        for (const ParticleSystem* system : {effect.particle, effect.dust}) {
            ASSERT_FALSE(system->particles().empty());
            // Red holds the colour's column divided by the number of columns, so Blue, in column
            // 2, comes back as 2 after the multiplication. Rounding absorbs small errors of the
            // stored colour.
            const float red = ToColor(system->particles().back().color).r;
            EXPECT_EQ(RoundToInt(red * MaterialMaster::kColumnCount), 2);
        }
        EXPECT_TRUE(effect.voxelSplash->particles().empty());
        EXPECT_GT(PeakOf(Record(0.1f)), 0.1f);
        // Lets the chips die out, so that the next burst cannot pass on leftovers of this one.
        Record(2);
        EXPECT_TRUE(effect.particle->particles().empty());
    };
    world().groundClicker->currentVoxelType = VoxelType::Blue;
    Click(ScreenPosToAdd(kHere, 1));
    expectBurst(1);
    world().maker->Undo();
    expectBurst(-1);
    world().maker->Redo();
    expectBurst(1);
    // Aims where a block at height 2 would go, which is the top of the block at height 1, so the
    // right button removes that block.
    Click(ScreenPosToAdd(kHere, 2), MouseButton::Right);
    expectBurst(-1);
}

TEST_F(ClickEffectTest, AQuaySplashesAndALoadIsSilent) {
    Load({.corners = {{0, 0, 2}}, .voxels = {{15, 0}, {1, 1}}});
    EXPECT_EQ(PeakOf(Record(0.2f)), 0);

    // The place is given on the ground plane and its second number becomes z. At height 0 a splash
    // takes the place of the dust.
    effect.Click(true, {3, 4}, 0, VoxelType::Ground);
    EXPECT_FALSE(effect.voxelSplash->particles().empty());
    EXPECT_EQ(effect.voxelSplash->node().position(), float3(3, 0, 4));
    EXPECT_TRUE(effect.dust->particles().empty());
}

TEST_F(ClickEffectTest, QuickAddsRiseInPitchAndRemovalsFall) {
    // The first click sounds at pitch 1.2 and serves as the yardstick, so the clip's own note need
    // not be known: a note 1.52 / 1.2 times as high works out as 1.52.
    const float middle = NoteOfClick(true);
    const auto expectPitch = [&](bool add, float pitch) {
        EXPECT_NEAR(NoteOfClick(add) / middle * 1.2f, pitch, 0.03f);
    };
    for (const float pitch : {1.52f, 1.84f}) expectPitch(true, pitch);
    for (const float pitch : {1.52f, 1.2f, 0.88f, 0.56f}) expectPitch(false, pitch);
    // After this pause the run starts over from 1.2. Without it, the next removal would reach 0.24
    // and fold at 0.4 back to 0.56.
    Record(5);
    expectPitch(false, 1.2f);
}

// In slow motion, a run of quick adds and then quick removals, after a pause, on quays and above
// them. The pop runs to and fro along the triangle wave from 0.4 to 2, folding at either end; a
// quay adds a splash at sea level.
TEST_F(ClickEffectTest, EachClickLendsItsSoundsTheirClipVolumePitchAndPlace) {
    constexpr float kSlow = 0.5f;
    Time::SetTimeScale(kSlow);
    std::vector<AudioSource*> sources;
    world().audioSourcePool->node().CollectInChildren(sources);
    ASSERT_EQ(sources.size(), 16u);
    struct Case {
        bool add;
        float pitch;
    };
    // Adds walk the wave forwards in steps of 0.32 and removals walk it backwards. After 1.84 the
    // next add reaches 2.16, which folds at 2 to 1.84, and then the pitch falls. The first removal
    // goes back from 0.88 to 0.56.
    const Case cases[] = {
        {true, 1.2f},   {true, 1.52f},  {true, 1.84f},  {true, 1.84f}, {true, 1.52f},
        {true, 1.2f},   {true, 0.88f},  {true, 0.56f},  {true, 0.56f}, {true, 0.88f},
        {false, 0.56f}, {false, 0.56f}, {false, 0.88f}, {false, 1.2f}, {false, 1.52f},
        {false, 1.84f}, {false, 1.84f}, {false, 1.52f}, {false, 1.2f},
    };
    // Finds the sources lent since the volumes were last set to -1, by their clip. A source not
    // lent keeps the -1, while the volumes that a click sets are 0 or more.
    const auto lent = [&](const std::vector<AudioClipPtr>& clips) {
        std::vector<const AudioSource*> found;
        for (const AudioSource* source : sources) {
            if (source->volume >= 0 && std::ranges::count(clips, source->clip)) {
                found.push_back(source);
            }
        }
        return found;
    };
    constexpr float2 kPlace{2, 5};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "click " << i);
        const int height = 3 * static_cast<int>(i % 2);
        for (AudioSource* source : sources) source->volume = -1;
        effect.Click(cases[i].add, kPlace, height, VoxelType::Red);

        const auto pops = lent(effect.addClips);
        ASSERT_EQ(pops.size(), 1u);
        EXPECT_EQ(pops[0]->volume, 0.4f);
        EXPECT_NEAR(pops[0]->pitch, cases[i].pitch * kSlow, 1e-4f);
        EXPECT_EQ(pops[0]->node().position(), float3(kPlace.x, height + 0.5f, kPlace.y));

        const auto splashes = lent(effect.splashClips);
        ASSERT_EQ(splashes.size(), height == 0 ? 1u : 0u);
        for (const AudioSource* splash : splashes) {
            EXPECT_EQ(splash->volume, 1);
            EXPECT_GE(splash->pitch, 0.5f);
            EXPECT_LE(splash->pitch, 0.8f);
            EXPECT_EQ(splash->node().position(), float3(kPlace.x, 0, kPlace.y));
        }
        RunSeconds(0.2f);
    }
}

// The red of the chips and of the dust is the block type's column in the table of block colours.
TEST_F(ClickEffectTest, EveryTypeTintsTheChipsAndDustByItsColumn) {
    const auto columns = static_cast<float>(world().materialMaster->materialTexture->width());
    const auto rest = [](const ParticleSystem* system) {
        return float3(system->startColor.g, system->startColor.b, system->startColor.a);
    };
    const float3 chipsRest = rest(effect.particle), dustRest = rest(effect.dust);
    for (int type = 0; type <= static_cast<int>(VoxelType::Empty); ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        effect.Click(true, {0, 0}, 2, static_cast<VoxelType>(type));
        for (const ParticleSystem* system : {effect.particle, effect.dust}) {
            EXPECT_FLOAT_EQ(system->startColor.r, static_cast<float>(type) / columns);
            EXPECT_EQ(rest(system), system == effect.dust ? dustRest : chipsRest);
        }
        // An impossible red serves as a mark. The second click has the same type, so a needless
        // write would show as type / columns in place of -1.
        effect.particle->startColor.r = -1;
        effect.Click(false, {0, 0}, 2, static_cast<VoxelType>(type));
        EXPECT_EQ(effect.particle->startColor.r, -1) << "the same type again leaves it be";
    }
}

TEST_F(ClickEffectTest, ChipsAreHeardOnTheTownAndInTheSeaButNotOnTheNewestBlock) {
    const auto& sound = effect.particle->node().Get<ClickParticleSound>();
    effect.particle->shape = {.scale = float3(0.01f)};
    effect.particle->startSpeed = {0, 0};
    // What is heard of chips that are dropped from a point.
    const auto drop = [&](float3 from) {
        effect.particle->node().SetPosition(from);
        effect.particle->Play();
        return PeakOf(Record(2));
    };
    const auto lastClip = [&] {
        // The pool lends in turn, so kCopies requests and one more go once round and end at the
        // source lent last. The turn is then back where it was.
        for (int i = 0; i < AudioSourcePool::kCopies; ++i)
            world().audioSourcePool->GetAudioSource();
        return world().audioSourcePool->GetAudioSource().clip;
    };
    const float3 overQuay = BlockCenter(kHere, 2);

    EXPECT_GT(drop(overQuay), 0.02f);
    EXPECT_EQ(std::ranges::count(sound.debrisClips, lastClip()), 1);
    EXPECT_GT(drop(overQuay + 3.0f * kRight), 0.02f);
    EXPECT_EQ(std::ranges::count(sound.splashClips, lastClip()), 1);

    effect.particle->push = {};
    // This point is 0.05 above the quay's top, as a block reaches 0.5 above its centre, so the
    // chips land slowly.
    EXPECT_EQ(drop(BlockCenter(kHere, 0) + 0.55f * kUp), 0) << "too slow";
    world().groundClicker->lastAddedVoxel = graph().FindVoxel(kHere, 0);
    EXPECT_EQ(drop(overQuay), 0);
}

TEST_F(ClickEffectTest, AFlurryNeverClipsAndTheSwitchSilencesAllButTheSight) {
    const auto flurry = [&] {
        for (int i = 0; i < 30; ++i) effect.Click(true, {0, 0}, i % 3, VoxelType::Red);
        EXPECT_FALSE(effect.particle->particles().empty());
        return PeakOf(Record(3));
    };
    const float peak = flurry();
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1);

    // Set_Sound(1) turns the sound off here. The flurry's own check still demands chips, so the
    // particles must go on while the mixer gives exact silence.
    GameManager::Instance()->Set_Sound(1);
    EXPECT_EQ(flurry(), 0);
}

// One contact report of the chips, on the town or in the sea, is heard for its fastest chip alone,
// at its place and as loud as its speed over 50, once that is faster than the slowest heard.
TEST_F(ClickEffectTest, TheFastestChipOfAContactIsHeardAsLoudAsItsSpeedOverFifty) {
    auto& sound = effect.particle->node().Get<ClickParticleSound>();
    // Contacts with the newest block are silent, so no block may hold that rank here.
    world().groundClicker->lastAddedVoxel = nullptr;
    Collider* quay = &graph().FindVoxel(kHere, 0)->node().Get<MeshCollider>();
    std::vector<AudioSource*> sources;
    world().audioSourcePool->node().CollectInChildren(sources);
    struct Case {
        bool inTheSea;
        std::vector<float> speeds;
        float lowestSpeed;
        int heard;  // the index of the chip heard, or -1
        float volume;
    };
    // The limit is strict: at a lowest speed of 10, a chip at 10 is silent and one at 10.5 is
    // heard at 10.5 / 50 = 0.21. Of 12, 35 and 20 the second wins, at 35 / 50 = 0.7.
    const Case cases[] = {
        {false, {20}, 10, 0, 0.4f},        {false, {12, 35, 20}, 10, 1, 0.7f},
        {false, {50, 3}, 10, 0, 1},        {false, {4, 10.5f}, 10, 1, 0.21f},
        {false, {10}, 10, -1, 0},          {false, {9, 10, 2}, 10, -1, 0},
        {false, {8}, 5, 0, 0.16f},         {true, {30}, 10, 0, 0.6f},
        {true, {11, 40, 39}, 10, 1, 0.8f}, {true, {10, 10}, 10, -1, 0},
        {true, {6, 4}, 5, 0, 0.12f},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        const Case& row = cases[i];
        sound.lowestSpeed = row.lowestSpeed;
        std::vector<ParticleContact> contacts;
        for (size_t k = 0; k < row.speeds.size(); ++k) {
            const float3 point(static_cast<float>(k), 1, 2);
            // The direction has length 1, as 0.36 + 0.64 = 1, so the chip's speed is the number in
            // the table.
            contacts.push_back({quay, point, row.speeds[k] * float3(0.6f, -0.8f, 0)});
        }
        for (AudioSource* source : sources) source->volume = -1;
        if (row.inTheSea) {
            effect.particle->enteredTrigger(contacts);
        } else {
            effect.particle->collided(contacts);
        }

        std::vector<const AudioSource*> lent;
        for (const AudioSource* source : sources) {
            if (source->volume >= 0) lent.push_back(source);
        }
        ASSERT_EQ(lent.size(), row.heard < 0 ? 0u : 1u);
        if (row.heard < 0) continue;
        EXPECT_NEAR(lent[0]->volume, row.volume, 1e-5f);
        EXPECT_EQ(lent[0]->node().position(), contacts[row.heard].point);
        const auto& clips = row.inTheSea ? sound.splashClips : sound.debrisClips;
        EXPECT_EQ(std::ranges::count(clips, lent[0]->clip), 1);
    }
}

// Each chip sound has its own pitch, drawn from 0.5 to 1.5 and scaled by the time scale.
TEST_F(ClickEffectTest, ChipSoundsArePitchedAtRandomAcrossTheirRangeTimesTheTimeScale) {
    constexpr float kSlow = 0.4f;
    Time::SetTimeScale(kSlow);
    world().groundClicker->lastAddedVoxel = nullptr;
    Collider* quay = &graph().FindVoxel(kHere, 0)->node().Get<MeshCollider>();
    const std::vector<ParticleContact> contacts = {{quay, float3(0, 1, 0), float3(0, -20, 0)}};
    float lowest = 2, highest = 0;
    for (int i = 0; i < 300; ++i) {
        if (i % 2 == 0) {
            effect.particle->collided(contacts);
        } else {
            effect.particle->enteredTrigger(contacts);
        }
        // The pool lends its sources in turn: the one just lent comes round again after 16.
        AudioSource* lent = nullptr;
        for (int k = 0; k <= AudioSourcePool::kCopies; ++k) {
            lent = &world().audioSourcePool->GetAudioSource();
        }
        const float pitch = lent->pitch / kSlow;
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LE(highest, 1.5f);
    // Of 300 draws, some come that close to either end, but for one seed in a billion.
    EXPECT_LT(lowest, 0.6f);
    EXPECT_GT(highest, 1.4f);
}

}  // namespace
