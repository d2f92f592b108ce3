#pragma once

#include "economy/game_manager.h"
#include "engine/widgets/canvas.h"
#include "layout/screen/parts.h"
#include "support/test_engine.h"

// In pixels.
inline float2 MiddleOf(Kit::Box box) {
    return box.rect().screenRect().center();
}

// An empty canvas of 1280 by 720, a unit to a pixel, to build on with the kit.
class TestCanvas : public TestEngine {
public:
    explicit TestCanvas(Output output = Output::Nothing) : TestEngine(output) {
        // The kit's buttons ask it whether sound is on.
        root().AddChild("Economy").Add<GameManager>().SetEnabled(false);
    }

    Canvas& canvas() { return screen.Get<Canvas>(); }
    Picture Draw() {
        RunFrames();
        return engine().ReadScreen();
    }

    const Kit::Box screen = Vellmark::AddCanvas(root(), "Canvas", 0);
};
