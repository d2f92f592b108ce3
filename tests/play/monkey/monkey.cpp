/*
 * Drives the game by chance: each act picks one habit by weight, sends its input, and runs frames
 * until the result can be seen. Input goes through Send and time passes through Frame, which also
 * has the keeper check the game, so a fault surfaces as an exception out of Act. Deeds are noted
 * in a short trail under a lock, because the watchdog reads it too.
 */
#include "play/monkey/monkey.h"

#include "economy/current_town.h"
#include "engine/app/display.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/widgets/input_field.h"

namespace {

constexpr size_t kTrailLength = 30;
constexpr int kLongestRebuildFrames = 20'000;
constexpr int kFramesPerDrawing = 8;
// A value that stands twice is picked twice as often: 1/30 in two of five acts.
constexpr double kFrameSeconds[] = {1.0 / 120, 1.0 / 60, 1.0 / 30, 1.0 / 30, 1.0 / 12};
// From a machine that rebuilds a small town within a frame to one that is always behind.
constexpr double kSecondsPerReading[] = {10e-6, 20e-6, 20e-6, 100e-6, 400e-6};

}  // namespace

// A small window, because every save scales a picture of it.
Monkey::Monkey(uint32_t seed)
    : dice_(seed),
      game_(TestGame::Output::Nothing, {480, 270}, TestGame::Launch::Later),
      keeper_(game_) {
    // The files have to lie in the data folder before the game starts and looks for them.
    StockGallery();
    Launch();
    Random::Seed(seed);
}

void Monkey::Act() {
    struct Habit {
        float weight;
        void (Monkey::*act)();
    };
    // The weights add up to 168, so a control is used in about six acts of ten, and each habit of
    // weight 1 comes up about once in 168.
    static constexpr Habit kHabits[] = {
        {100, &Monkey::UseControl},  {24, &Monkey::TapTown},
        {4, &Monkey::TapAnywhere},   {10, &Monkey::DragAbout},
        {3, &Monkey::Pinch},         {4, &Monkey::TurnWheel},
        {10, &Monkey::PressKeys},    {3, &Monkey::RestFingerOnControl},
        {3, &Monkey::Fumble},        {3, &Monkey::Audit},
        {1, &Monkey::Resize},        {1, &Monkey::StartNewDay},
        {1, &Monkey::ChangeNetwork}, {1, &Monkey::SpoilDisk},
    };
    // The act is counted first, so a restart is an act too. Launch then sets the next limit.
    if (++acts_ >= nextRestart_ || Display::Instance()->quitRequested()) return Restart();

    game_.clock().frameSeconds = dice_.Pick(kFrameSeconds);
    game_.clock().secondsPerReading = dice_.Pick(kSecondsPerReading);
    if (InputField::AnyFocused() && !dice_.OneIn(3)) {
        Type();
    } else {
        (this->*dice_.PickByWeight<Habit>(kHabits).act)();
    }
    // Does nothing unless a finger rests on the screen.
    if (dice_.OneIn(3)) LetGo();
    LookAtResult();
}

// Mostly it waits for fades and loads, and sometimes it will not.
void Monkey::LookAtResult() {
    Frame();
    if (dice_.OneIn(4)) return;
    Wait(0.6f);
    if (game_.world().notLoading() || dice_.OneIn(4)) return;
    // The fastest machine lets the load end in few frames. If it never ends, the keeper throws
    // from within Frame, which is what bounds the loop below. The next act picks a new speed.
    game_.clock().secondsPerReading = kSecondsPerReading[0];
    while (!game_.world().notLoading()) Wait(0.3f);
    Wait(0.6f);
}

void Monkey::Audit() {
    if (!CurrentTown::Instance()->exists()) return;
    Note("wait for rest");
    for (int i = 0; game_.world().state != Vellmark::WorldMaster::State::Done; ++i) {
        if (i == kLongestRebuildFrames) throw std::runtime_error("the pipeline never rests");
        Frame();
    }
    keeper_.CheckAtRest();
}

void Monkey::Send(InputEvent event) {
    ++events_;
    Input::Push(std::move(event));
}

void Monkey::Frame() {
    // Seven frames of eight are not drawn, which saves time, while the keeper checks them all.
    game_.engine().SetDrawing(++frames_ % kFramesPerDrawing == 0);
    game_.RunFrames();
    watchdog_.Pat();
    keeper_.CheckFrame();
}

// In the longest frames there are, which cost the least.
void Monkey::Wait(float seconds) {
    // Zero seconds run no frame at all. The usual length is put back for the frames that follow.
    const double usual = std::exchange(game_.clock().frameSeconds, Time::kMaxDeltaTime);
    for (float waited = 0; waited < seconds; waited += Time::kMaxDeltaTime) Frame();
    game_.clock().frameSeconds = usual;
}

void Monkey::Note(const std::string& deed) {
    const std::scoped_lock lock(trailMutex_);
    trail_.push_back(fmt::format("event {}, frame {}: {}", events_, frames_, deed));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string Monkey::Trail() const {
    const std::scoped_lock lock(trailMutex_);
    return fmt::format("{}", fmt::join(trail_, "\n"));
}

std::string Monkey::Report() const {
    std::string report = fmt::format("{} events in {} acts and {} frames, on {} kinds of control\n",
                                     events_, acts_, frames_, curiosity_.rolesUsed());
    for (const auto& [sight, count] : keeper_.sights()) {
        report += fmt::format("{:8} {}\n", count, sight);
    }
    return report;
}
