// What a window, or a test, tells the engine. Positions are pixels from the lower left.
#pragma once

#include <string>
#include <variant>

#include "engine/math/vectors.h"

enum class MouseButton { Left, Right, Middle };

struct MouseMoved {
    float2 position;
};

struct MouseLeftWindow {};

struct MouseButtonChanged {
    MouseButton button;
    bool down;
};

struct WheelTurned {
    float notches;  // away from the player is positive
};

struct FingerChanged {
    enum Change { Down, Moved, Up };

    int64_t finger;  // any number that stays the same while the finger is down
    Change change;
    float2 position;
};

// Keys go by their lower-case names: "z", "1", "escape", "return", "backspace", "left", "left alt".
struct KeyChanged {
    std::string key;
    bool down;  // again and again while a held key repeats
};

struct TextTyped {
    std::string text;  // UTF-8
};

using InputEvent = std::variant<MouseMoved, MouseLeftWindow, MouseButtonChanged, WheelTurned,
                                FingerChanged, KeyChanged, TextTyped>;
