#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/input/input_events.h"

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;  // the lowest number that was free when it began
    float2 position;
    Phase phase = Phase::Began;
};

// The state of mouse, touches and keys in this frame, built from events alone.
//
// A tap acts on what the game saw under the pointer in the frame before. So when a slow frame
// brings a move, a press and a release together, they are handed out over successive frames.
//
// The first touch also moves the mouse position and counts as the left button. A turn of the wheel
// that no ScrollHandler takes appears as two fingers, which pinch in the next physics step.
class Input : public SoleInstance<Input> {
public:
    using Keystroke = std::variant<KeyChanged, TextTyped>;

    static void Push(InputEvent event);

    static float2 mousePosition() { return Instance()->mousePosition_; }
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);

    // In the order they began. One that ended is still there in that frame.
    static std::span<const Touch> touches();

    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    // A virtual button is a name for one or more keys.
    static void DefineButton(std::string button, std::vector<std::string> keys);
    static bool GetButtonDown(std::string_view button);
    // This frame's key presses, repeats and text, in order: what a text field reads.
    static std::span<const Keystroke> keystrokes() { return Instance()->keystrokes_; }

private:
    friend class Engine;
    friend class PointerDispatcher;

    struct ButtonState {
        bool held = false, wentDown = false, wentUp = false;
        void Set(bool down);
    };

    bool IsButton(MouseButton button, bool ButtonState::*state) const;
    void BeginFrame();
    void ForgetLastFrame();
    // Each returns false when the event has to wait for the next frame.
    bool Take(const MouseMoved& event);
    bool Take(const MouseLeftWindow& event);
    bool Take(const MouseButtonChanged& event);
    bool Take(const WheelTurned& event);
    bool Take(const FingerChanged& event);
    bool Take(const KeyChanged& event);
    bool Take(const TextTyped& event);
    void BeginTouch(const FingerChanged& event);
    void BeginWheelPinch();
    void MoveWheelPinch();
    void EndWheelPinch();

    std::deque<InputEvent> queue_;

    float2 mousePosition_;
    bool mouseInWindow_ = false;
    bool pointerMoved_ = false, pointerSwitched_ = false;  // in this frame
    std::array<ButtonState, 3> mouseButtons_;
    ButtonState firstFinger_;
    float wheel_ = 0, wheelForPinch_ = 0;

    std::vector<Touch> touches_, wheelTouches_;
    std::map<int64_t, int> touchIds_;

    std::set<std::string, std::less<>> keysHeld_, keysPressed_;
    std::map<std::string, std::vector<std::string>, std::less<>> buttons_;
    std::vector<Keystroke> keystrokes_;
};
