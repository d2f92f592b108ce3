/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's input
 * events. The constructor starts the video system, then makes the window and the context; Close
 * undoes as much of that as was done. Once a frame PollEvents empties SDL's queue through Handle,
 * which pushes to Input, and then takes over the window's actual size. Positions are handed on in
 * pixels with y rising from the bottom, whereas SDL counts from the top.
 */
#include "engine/app/window.h"

#include <algorithm>
#include <optional>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/muted_stderr.h"
#include "engine/input/input.h"

namespace {

constexpr int kMinSide = 240;

// The hints are set before SDL_Init, since the video driver is chosen and set up there.
void StartVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        // Override priority, so that a driver named in the environment cannot replace this one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt into a quit event, and PollEvents reads no events
        // offscreen, so the signal would have no effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Touches and the mouse are told apart by Input; neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Read before SDL_Init. SDL_GetHint also sees the environment, so this is true when a driver
    // was named there or by the offscreen hint above. The fallback to "offscreen" is then accepted
    // as a choice; unasked, it counts as having no display.
    const bool asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const MutedStderr muted;
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // Without a display SDL falls back on its offscreen driver and says nothing.
    if (!started || (!asked && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
        throw std::runtime_error("There is no display to open a window on");
    }
}

std::optional<MouseButton> ButtonOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

// Key names come out in lower case, such as "left shift". The cast keeps bytes above 127 from
// turning negative.
std::string NameOf(const SDL_KeyboardEvent& event) {
    std::string name = SDL_GetKeyName(event.keysym.sym);
    for (char& letter : name)
        letter = static_cast<char>(SDL_tolower(static_cast<unsigned char>(letter)));
    return name;
}

void PushFinger(const SDL_TouchFingerEvent& event, FingerChanged::Change change, int2 size) {
    // A touchpad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives fingers as fractions of the window with y downwards. In 1280 by 720, a touch at
    // (0.25, 0.1) becomes (320, 648).
    Input::Push(FingerChanged{event.fingerId, change, float2(event.x, 1 - event.y) * float2(size)});
}

}  // namespace

Window::Window(Kind kind, const std::string& title, int2 size) : Display(size), kind_(kind) {
    try {
        StartVideo(kind);
        Open(title);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so what was opened is
        // closed here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window needs no depth buffer of its own, as finished frames are copied to it from the
    // renderer's screen.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size().x, size().y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Also catches a failed window, for which no context was tried.
    if (!context_) {
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on; typing is to arrive only after SetTextInput(true).
    SDL_StopTextInput();
    if (kind_ == Kind::OnScreen) SDL_SetWindowMinimumSize(window_, kMinSide, kMinSide);
}

// Copes with a half-opened window: either pointer may still be null. The context goes before the
// window it was made for.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::Resize(int2 size) {
    Display::Resize(size);
    if (kind_ == Kind::OnScreen) SDL_SetWindowSize(window_, size.x, size.y);
}

void Window::SetFullscreen(bool fullscreen) {
    Display::SetFullscreen(fullscreen);
    if (kind_ == Kind::OnScreen) {
        SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

std::string Window::clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::SetTextInput(bool on) {
    (on ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::PollEvents() {
    if (kind_ == Kind::Offscreen) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    int2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // The base version only stores the size. The override would ask SDL to resize the window to
    // what it already is.
    Display::Resize(size);
}

float2 Window::FromWindow(int x, int y) const {
    // Aims at the centre of the pixel: at a height of 720, the top left pixel (0, 0) becomes (0.5,
    // 719.5).
    return float2(x, size().y - y) + float2(0.5f, -0.5f);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: RequestQuit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Push(MouseLeftWindow{});
            break;
        case SDL_MOUSEMOTION:
            Input::Push(MouseMoved{FromWindow(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Buttons other than the three known ones are dropped.
            if (const auto button = ButtonOf(event.button)) {
                Input::Push(MouseButtonChanged{*button, event.button.state == SDL_PRESSED});
            }
            break;
        case SDL_MOUSEWHEEL: Input::Push(WheelTurned{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: PushFinger(event.tfinger, FingerChanged::Down, size()); break;
        case SDL_FINGERMOTION: PushFinger(event.tfinger, FingerChanged::Moved, size()); break;
        case SDL_FINGERUP: PushFinger(event.tfinger, FingerChanged::Up, size()); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are not filtered out, so they arrive as further presses.
            Input::Push(KeyChanged{NameOf(event.key), event.key.state == SDL_PRESSED});
            break;
        case SDL_TEXTINPUT: Input::Push(TextTyped{event.text.text}); break;
        default: break;
    }
}

bool Window::visible() const {
    return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}
