/*
 * Builds the engine's services in one struct and drives them frame by frame. The time comes first
 * in a frame because it decides how many physics steps the frame holds, and events are polled
 * before Input begins its own frame. Game code runs next and drawing follows it, so a picture
 * shows the state that the same frame produced. Run repeats this until a quit is requested, then
 * calls Quit.
 */
#include "engine/app/engine.h"

#include <random>
#include <thread>
#include <utility>

#include "engine/app/window.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/gfx/gl/gl_device.h"
#include "engine/gfx/renderer.h"
#include "engine/host/analytics.h"
#include "engine/host/host_bridge.h"
#include "engine/host/network.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"

namespace {

using Output = EngineSetup::Output;

// A little under a sixtieth of a second, so that the cap never makes a frame miss the display's
// beat.
constexpr std::chrono::microseconds kShortestFrame{16'000};
// Ten frames a second are enough for a hidden window. Draw skips Present there, so no buffer swap
// would slow the loop.
constexpr std::chrono::microseconds kHiddenFrame{100'000};

std::unique_ptr<Display> MakeDisplay(const EngineSetup& setup) {
    if (setup.output == Output::Nothing) return std::make_unique<Display>(setup.screenSize);
    const auto kind =
        setup.output == Output::Window ? Window::Kind::OnScreen : Window::Kind::Offscreen;
    return std::make_unique<Window>(kind, setup.title, setup.screenSize);
}

std::unique_ptr<GraphicsDevice> MakeDevice(const EngineSetup& setup) {
    if (setup.output == Output::Nothing) return std::make_unique<GraphicsDevice>();
    return std::make_unique<GlDevice>();
}

}  // namespace

// Each may use those above it, until it is destroyed.
struct Engine::Services {
    // Stands first because members below are built from it, and because `time` keeps a reference
    // to the clock that it owns.
    EngineSetup setup;
    Time time{*setup.clock};
    std::unique_ptr<Display> display = MakeDisplay(setup);
    std::unique_ptr<GraphicsDevice> device = MakeDevice(setup);
    Files files{setup.dataFolder, Files::ProgramAssetFolder()};
    Preferences preferences{setup.dataFolder / "preferences.txt"};
    Mixer mixer;
    // Declared after the mixer, which its audio callback uses, and after the display, whose end
    // may shut SDL down: members are destroyed in reverse, so the sound stops before either goes.
    std::unique_ptr<Speaker> speaker;
    Renderer renderer;
    Physics physics;
    Input input;
    PointerDispatcher pointers;
    Network network;
    HostBridge host;
    Analytics analytics;
    Tweens tweens;
    Scene scene;

    bool drawing = true;
    DrawStats lastFrameStats;

    explicit Services(EngineSetup setup) : setup(std::move(setup)) {}
};

Engine::Engine(EngineSetup setup) : services_(std::make_unique<Services>(std::move(setup))) {
    Services& s = *services_;
    Random::Seed(s.setup.randomSeed ? *s.setup.randomSeed : std::random_device()());
    if (s.setup.output == Output::Window) s.speaker = std::make_unique<Speaker>(s.mixer);
}

// Defined here because Services is an incomplete type in the header.
Engine::~Engine() = default;

void Engine::RunFrame() {
    Services& s = *services_;
    const int physicsSteps = s.time.BeginFrame();
    s.display->PollEvents();
    s.input.BeginFrame();
    s.scene.BeginFrame();
    s.host.DeliverMessages();
    RunPhysicsSteps(physicsSteps);
    s.pointers.Dispatch(s.input);
    s.input.BeginWheelPinch();
    s.scene.RunStep(ComponentType::kUpdate);
    s.scene.RunRoutines();
    s.tweens.Step();
    s.scene.RunStep(ComponentType::kLateUpdate);
    Draw();
    s.pointers.ForgetInactiveNodes();
    s.preferences.SaveChanges();
}

void Engine::RunPhysicsSteps(int count) {
    Services& s = *services_;
    // Makes Time::deltaTime return the fixed step for the hooks run below. A frame may hold no
    // step at all.
    s.time.inPhysicsStep_ = true;
    for (int step = 0; step < count; ++step) {
        s.input.MoveWheelPinch();
        s.scene.RunStep(ComponentType::kFixedUpdate);
        s.input.EndWheelPinch();
    }
    s.time.inPhysicsStep_ = false;
}

void Engine::Draw() {
    Services& s = *services_;
    if (s.drawing && s.display->visible()) {
        s.renderer.DrawFrame();
        s.device->CopyToWindow(s.renderer.screen());
        s.display->Present();
    }
    // Done for undrawn frames too, so that their draws do not pile up. The counters are likewise
    // taken and reset each frame, so the stats cover one frame and not a running total.
    s.renderer.frameDraws.clear();
    s.lastFrameStats = std::exchange(s.device->stats, {});
}

void Engine::Run() {
    const Display& display = *services_->display;
    while (!display.quitRequested()) {
        const auto start = std::chrono::steady_clock::now();
        RunFrame();
        // Measured from the start of the frame, so the frame's own work counts towards the cap:
        // after 5 ms of work about 11 ms are slept, and after 20 ms none.
        std::this_thread::sleep_until(start + (display.visible() ? kShortestFrame : kHiddenFrame));
    }
    Quit();
}

void Engine::Quit() {
    // The hooks run before the save, so that preferences they change are still written.
    services_->scene.NotifyQuit();
    services_->preferences.Save();
}

void Engine::SetDrawing(bool drawing) {
    services_->drawing = drawing;
}

const DrawStats& Engine::lastFrameStats() const {
    return services_->lastFrameStats;
}

Picture Engine::ReadScreen() {
    return services_->renderer.screen().ReadPixels();
}
