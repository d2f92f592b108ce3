#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/storage/files.h"
#include "play/monkey/curiosity.h"
#include "play/monkey/dice.h"
#include "play/monkey/keeper.h"
#include "play/monkey/watchdog.h"
#include "support/test_game.h"

// Plays the whole game at random, through mouse, touch and key events alone, while the window, the
// date, the network, the disk and the advertising host change their minds. A seed gives the same
// run every time.
class Monkey {
public:
    explicit Monkey(uint32_t seed);

    // One gesture or turn of events, and the frames it takes. Throws std::runtime_error, which says
    // what went wrong.
    void Act();

    int64_t events() const { return events_; }
    bool HasSeen(const std::string& sight) const { return keeper_.sights().contains(sight); }
    // How much it has played, and how often it has seen each thing.
    std::string Report() const;
    // What it did last, a line each.
    std::string Trail() const;

private:
    class Host;

    void Note(const std::string& deed);
    void Send(InputEvent event);
    void Frame();
    void Wait(float seconds);
    void LookAtResult();
    void Audit();

    // The hands: monkey_hands.cpp.
    void UseControl();
    void TapTown();
    void TapAnywhere();
    void DragAbout();
    void Pinch();
    void TurnWheel();
    void PressKeys();
    void Type();
    void RestFingerOnControl();
    void Fumble();
    void LetGo();
    void Tap(float2 pixel, float secondsHeld = 0);
    void Stroke(const std::string& key);
    std::optional<Control> ChooseControl();
    float2 AnyPixel(float middleShare = 1);

    // What befalls the game: monkey_fortunes.cpp.
    void StockGallery();
    void BecomeNewPlayer();
    void Launch();
    void Restart();
    void DamageLastTown();
    void Resize();
    void StartNewDay();
    void ChangeNetwork();
    void SpoilDisk();
    bool WriteFails(Files::WriteStep step, const Files::Path& file);
    void AnswerVideo();

    Dice dice_;
    TestGame game_;
    Keeper keeper_;
    Curiosity curiosity_;
    std::deque<std::string> trail_;
    mutable std::mutex trailMutex_;  // the watchdog reads it

    int64_t events_ = 0, acts_ = 0, frames_ = 0;
    int64_t nextRestart_ = 0, diskSpoiltUntil_ = 0;  // in acts
    int restarts_ = 0, videos_ = 0, failedWrites_ = 0;
    std::optional<float2> restingFinger_;
    Watchdog watchdog_{[this] { return Trail(); }};
};
