// The monkey's gestures.
#include "engine/app/display.h"
#include "play/monkey/monkey.h"

namespace {

// Apart from the fingers 0 to 2 of the other gestures, so that none of them moves or lifts it.
constexpr int kRestingFinger = 9;
constexpr float kLingerSeconds = 0.3f;

constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
constexpr const char* kModifiers[] = {"left ctrl", "right gui", "left alt"};
constexpr const char* kKeys[] = {"escape", "1", "2", "3", "5", "0", "y", "p", ",", ".", "return"};
constexpr const char* kEditingKeys[] = {"backspace", "delete", "left", "right", "home", "end", "z"};
constexpr const char* kTexts[] = {"a",   "Zell", "7", "0",  "64", "99999",      "小镇",
                                  "-12", "../",  " ", "\"", "🏠",  "<size=999>", "\xE5\xB0"};

}  // namespace

// A share of 1 covers the window, 0 gives its exact centre, and more than 1 reaches beyond the
// edges. In a window 480 wide, a share of 0.4 gives 144 to 336.
float2 Monkey::AnyPixel(float middleShare) {
    const float2 spot{dice_.Between(-0.5f, 0.5f), dice_.Between(-0.5f, 0.5f)};
    return (spot * middleShare + 0.5f) * float2(Screen::size());
}

// Empty when nothing can be reached, which also keeps the dice from picking out of an empty list.
// The controls are heard before one is pressed, and weighed before the pick. One time in twelve
// the weights are ignored, so that a control of little appeal still gets its turn.
std::optional<Control> Monkey::ChooseControl() {
    std::vector<Control> controls = ReachableControls();
    if (controls.empty()) return std::nullopt;
    for (const Control& control : controls) keeper_.ListenTo(*control.node);
    curiosity_.Weigh(controls);
    return dice_.OneIn(12) ? dice_.Pick(controls) : dice_.PickByWeight<Control>(controls);
}

// Whatever it presses is heard, so that a load that the press causes is put down to it.
void Monkey::Tap(float2 pixel, float secondsHeld) {
    if (Node* control = ControlAt(pixel)) keeper_.ListenTo(*control);
    // While a finger rests, taps come from the mouse alone.
    const bool byFinger = !restingFinger_ && dice_.OneIn(4);
    const MouseButton button = dice_.OneIn(6) ? dice_.Pick(kButtons) : MouseButton::Left;
    if (byFinger) {
        Send(FingerChanged{0, FingerChanged::Down, pixel});
    } else {
        Send(MouseMoved{pixel});
        // Gives the game a frame with the pointer in place before the button goes down.
        Frame();
        Send(MouseButtonChanged{button, true});
    }
    Frame();
    // With no time to hold, the press lasts just the one frame above.
    Wait(secondsHeld);
    if (byFinger) {
        Send(FingerChanged{0, FingerChanged::Up, pixel});
    } else {
        Send(MouseButtonChanged{button, false});
    }
    Frame();
}

void Monkey::UseControl() {
    const std::optional<Control> control = ChooseControl();
    if (!control) return TapAnywhere();
    // Quitting is slow, and happens often enough anyway.
    const bool letsGoEarly = control->role.ends_with("/Quit") && !dice_.OneIn(10);
    // The short time cuts off a control that wants a long hold, and lengthens the press on one
    // that wants none.
    const float seconds = letsGoEarly || dice_.OneIn(20) ? kLingerSeconds : control->secondsToHold;
    const int times = dice_.OneIn(10) ? 2 : 1;
    Note(fmt::format("press {} {} times for {} s", control->role, times, seconds));
    curiosity_.Used(control->role);
    // A second tap goes to the same pixel, whatever the first has put there. Tap looks up the
    // control afresh, so it relies on nothing from before.
    for (int i = 0; i < times; ++i) Tap(control->pixel, seconds);
}

// A run of taps about one place builds streets and towers.
void Monkey::TapTown() {
    const int taps = 1 + dice_.Below(6);
    Note(fmt::format("tap the town {} times", taps));
    const bool picksColor = dice_.OneIn(12);
    if (picksColor) Send(KeyChanged{"left alt", true});
    // Taking away the centre leaves an offset of up to a fifth of the window each way. It stays
    // the same for the whole run, while each tap strays by up to a twentieth: in a window 480
    // wide, 96 pixels and 24.
    const float2 offset = AnyPixel(0.4f) - AnyPixel(0);
    for (int i = 0; i < taps; ++i) Tap(AnyPixel(0.1f) + offset);
    if (picksColor) Send(KeyChanged{"left alt", false});
}

void Monkey::TapAnywhere() {
    Note("tap anywhere");
    Tap(AnyPixel());
}

// A mouse reports several moves in a frame, and a drag may leave the window.
void Monkey::DragAbout() {
    // The end may lie up to 15 hundredths of the window's size beyond an edge.
    const float2 from = AnyPixel(0.9f), to = AnyPixel(1.3f);
    const bool byFinger = dice_.OneIn(3);
    const MouseButton button = dice_.OneIn(3) ? dice_.Pick(kButtons) : MouseButton::Left;
    Note("drag");
    keeper_.Count("drag");
    // A finger carries its place in each event. The mouse has to move first, and for a press or
    // release it gets a frame there before the button changes.
    const auto change = [&](FingerChanged::Change change, float2 pixel) {
        if (byFinger) return Send(FingerChanged{0, change, pixel});
        Send(MouseMoved{pixel});
        if (change == FingerChanged::Moved) return;
        Frame();
        Send(MouseButtonChanged{button, change == FingerChanged::Down});
    };
    change(FingerChanged::Down, from);
    Frame();
    const int steps = 2 + dice_.Below(40);
    for (int step = 1; step <= steps; ++step) {
        change(FingerChanged::Moved, Lerp(from, to, static_cast<float>(step) / steps));
        // Eight moves share a frame, so a drag of fewer steps runs no frame here.
        if (step % 8 == 0) Frame();
    }
    change(FingerChanged::Up, to);
    Frame();
}

void Monkey::Pinch() {
    Note("pinch");
    keeper_.Count("pinch");
    const int fingers = dice_.OneIn(5) ? 3 : 2;
    const float2 middle = AnyPixel(0.5f);
    float2 spread = AnyPixel(0.4f) - AnyPixel(0);
    const auto changeAll = [&](FingerChanged::Change change) {
        for (int i = 0; i < fingers; ++i) {
            // The factors are 1, -1 and -3: two fingers lie opposite each other about the middle,
            // and a third lies farther out on the side of the second.
            Send(FingerChanged{i, change, middle + spread * static_cast<float>(1 - 2 * i)});
        }
    };
    changeAll(FingerChanged::Down);
    Frame();
    // Applied at each of 3 to 14 steps, so the spread ends between about 0.23 and 3.8 times its
    // first size.
    const float growth = dice_.Between(0.9f, 1.1f);
    for (int step = 3 + dice_.Below(12); step > 0; --step) {
        spread *= growth;
        changeAll(FingerChanged::Moved);
        // The steps count down to 1, which passes this test, so the last position gets a frame
        // before the fingers lift.
        if (step % 3 == 1) Frame();
    }
    changeAll(FingerChanged::Up);
    for (int i = 0; i < fingers; ++i) Frame();
}

void Monkey::TurnWheel() {
    Note("turn the wheel");
    Send(MouseMoved{AnyPixel(0.4f)});
    const float direction = dice_.OneIn(2) ? 1 : -1;
    // All notches turn the same way and arrive within one frame.
    for (int notches = 1 + dice_.Below(10); notches > 0; --notches) Send(WheelTurned{direction});
    Frame();
}

// The release is only queued when this returns, and takes effect in the next frame that runs.
void Monkey::Stroke(const std::string& key) {
    Send(KeyChanged{key, true});
    Frame();
    Send(KeyChanged{key, false});
}

void Monkey::PressKeys() {
    if (dice_.OneIn(2)) {
        const char* key = dice_.Pick(kKeys);
        Note(fmt::format("press the key {}", key));
        return Stroke(key);
    }
    Note("undo and redo by key");
    const char* modifier = dice_.Pick(kModifiers);
    Send(KeyChanged{modifier, true});
    // The modifier stays down across all strokes, and about one in three of them is a redo.
    for (int i = 1 + dice_.Below(5); i > 0; --i) Stroke(dice_.OneIn(3) ? "y" : "z");
    Send(KeyChanged{modifier, false});
}

void Monkey::Type() {
    Note("type");
    keeper_.Count("typing");
    for (int i = 1 + dice_.Below(3); i > 0; --i) {
        if (dice_.OneIn(3)) Stroke(dice_.Pick(kEditingKeys));
        Send(TextTyped{dice_.Pick(kTexts)});
    }
    // One time in three the field keeps the focus, and Act then mostly goes on typing in it.
    if (!dice_.OneIn(3)) Stroke(dice_.OneIn(4) ? "escape" : "return");
}

// It is lifted some acts later, when the mouse may have changed everything beneath it.
void Monkey::RestFingerOnControl() {
    const std::optional<Control> control = ChooseControl();
    // One finger rests at a time, as a second would go down under the same number.
    if (!control || restingFinger_) return;
    Note("rest a finger on " + control->role);
    restingFinger_ = control->pixel;
    Send(FingerChanged{kRestingFinger, FingerChanged::Down, control->pixel});
}

void Monkey::LetGo() {
    if (!restingFinger_) return;
    Note("lift the resting finger");
    // Emptying restingFinger_ lets Tap use a finger again. The finger lifts where it was put down.
    Send(FingerChanged{kRestingFinger, FingerChanged::Up, *std::exchange(restingFinger_, {})});
    Frame();
}

// Events in no sensible order, all within one frame.
void Monkey::Fumble() {
    Note("fumble");
    const int count = 2 + dice_.Below(10);
    for (int i = 0; i < count; ++i) {
        const int finger = dice_.Below(2);
        const auto change = static_cast<FingerChanged::Change>(dice_.Below(3));
        // All five are built on each pass, so the dice are thrown for those not sent as well.
        const InputEvent choices[] = {MouseMoved{AnyPixel(1.2f)}, MouseLeftWindow{},
                                      MouseButtonChanged{dice_.Pick(kButtons), dice_.OneIn(2)},
                                      FingerChanged{finger, change, AnyPixel()},
                                      WheelTurned{dice_.Between(-40, 40)}};
        Send(dice_.Pick(choices));
    }
    // Whatever the random events left pressed is let go here, so that no button or finger stays
    // down into the next act. Some of these releases have no press before them.
    for (const MouseButton button : kButtons) Send(MouseButtonChanged{button, false});
    for (const int finger : {0, 1}) Send(FingerChanged{finger, FingerChanged::Up, AnyPixel()});
    // Between 7 and 16 frames, always five more than there were random events.
    for (int i = 0; i < count + 5; ++i) Frame();
}
