/*
 * Declares the Display that is backed by SDL, on screen or offscreen, where the kind decides
 * whether events are polled and whether size and fullscreen changes reach the SDL window.
 */
#pragma once

#include <string>

#include "engine/app/display.h"

struct SDL_Window;
union SDL_Event;

// An SDL window with a current OpenGL ES 3.0 context.
class Window final : public Display {
public:
    enum class Kind { OnScreen, Offscreen };

    // Throws std::runtime_error, in words for the player.
    Window(Kind kind, const std::string& title, int2 size);
    ~Window() override;

    void Resize(int2 size) override;
    void SetFullscreen(bool fullscreen) override;
    std::string clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void SetTextInput(bool on) override;

    void PollEvents() override;
    bool visible() const override;
    void Present() override;

private:
    void Open(const std::string& title);
    void Close();
    void Handle(const SDL_Event& event);
    float2 FromWindow(int x, int y) const;

    Kind kind_;
    // This and the context stay null until Open has made them, which Close relies on.
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
