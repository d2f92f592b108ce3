#pragma once

#include <string>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/math/vectors.h"

// What the game runs in. This base class is no window at all, as tests and tools want it: it only
// remembers what it is told.
class Display : public SoleInstance<Display> {
public:
    explicit Display(int2 size) : size_(size) {}
    virtual ~Display() = default;

    // In pixels.
    int2 size() const { return size_; }
    virtual void Resize(int2 size) { size_ = size; }
    bool fullscreen() const { return fullscreen_; }
    virtual void SetFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
    virtual std::string clipboard() const { return clipboard_; }
    virtual void SetClipboard(const std::string& text) { clipboard_ = text; }
    // While it is on, typing arrives as TextTyped, through the input method if there is one.
    virtual void SetTextInput(bool /*on*/) {}

    // The game ends after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Hands what happened since the last frame to Input.
    virtual void PollEvents() {}
    virtual bool visible() const { return true; }
    virtual void Present() {}

private:
    int2 size_;
    bool fullscreen_ = false;
    bool quitRequested_ = false;
    std::string clipboard_;
};

struct Screen {
    static int2 size() { return Display::Instance()->size(); }
    static int width() { return size().x; }
    static int height() { return size().y; }
};
