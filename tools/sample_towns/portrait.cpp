/*
 * Turns a draft into a finished town record. The draft is loaded into the world and read back from
 * its graph, so the record holds what the world really took. The camera is then posed by trial,
 * zooming out step by step until the foot and top of each plot fit the screen. The view for play
 * is saved first, because the closer one for the JPEG is found by moving the same camera.
 */
#include "portrait.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/display.h"
#include "engine/base/log.h"
#include "graph/graph.h"
#include "input/focus.h"
#include "layout/still_picture.h"
#include "world/world_master.h"

namespace SampleTowns {
namespace {

using namespace Vellmark;

// The share of the screen's width and height that the town may fill.
constexpr float2 kRoomInPlay{0.88f, 1.0f};  // the controls keep to the edges
constexpr float2 kRoomInPicture{0.88f, 0.92f};
constexpr float kAnyWidth = 100;
constexpr float kPlotRadius = 0.6f;
constexpr int kPoseSteps = 255;  // as a town file stores them
constexpr int kPivotSteps = 10;
constexpr int kJpgQuality = 86;

// Measures the pitch at rotationX 0 and takes it to rise evenly to maxAngle at 1: with a lowest of
// 10 and a maxAngle of 80, 45 degrees gives 0.5. Frame repeats this after each change of zoom.
void PitchTo(Focus& focus, float degrees) {
    const auto pitch = [&] {
        return glm::degrees(std::asin(-(focus.GetCameraOrientation().rotation * kForward).y));
    };
    focus.rotationX = 0;
    const float lowest = pitch();
    focus.rotationX = (degrees - lowest) / (Focus::maxAngle - lowest);
}

bool Shows(const Focus& focus, const std::vector<float3>& points, float2 room) {
    const Focus::Orientation view = focus.GetCameraOrientation();
    const float2 slopes = room * std::tan(glm::radians(view.fieldOfView / 2)) *
                          float2(Screen::size()) / static_cast<float>(Screen::height());
    return std::ranges::all_of(points, [&](float3 point) {
        const float3 seen = glm::inverse(view.rotation) * (point - view.position);
        // A point behind the camera fails as well, since its negative z makes the right side
        // negative.
        return glm::all(glm::lessThan(glm::abs(float2(seen)) + kPlotRadius, slopes * seen.z));
    });
}

// As near as shows all the points.
void Frame(Focus& focus, const std::vector<float3>& points, float pitch, float2 room) {
    // If no step shows everything, the camera is left at zoom 1 and the caller is not told.
    for (int step = 0; step <= kPoseSteps; ++step) {
        focus.zoomTarget = focus.zoomCurrent = static_cast<float>(step) / kPoseSteps;
        PitchTo(focus, pitch);
        if (Shows(focus, points, room)) return;
    }
}

// A picture, unlike a saved camera, may also choose the height that it looks at.
void FrameClosely(Focus& focus, const std::vector<float3>& points, float pitch) {
    // Pairs compare by zoom first, so between equal zooms the lower pivot wins.
    std::pair<float, float> best{1, focus.panHeight};
    for (int step = 0; step <= kPivotSteps; ++step) {
        focus.panHeight = static_cast<float>(step) / kPivotSteps;
        // Width is left out while the pivots compete; the last call below brings it back and may
        // zoom out further.
        Frame(focus, points, pitch, {kAnyWidth, kRoomInPicture.y});
        best = std::min(best, {focus.zoomTarget, focus.panHeight});
    }
    focus.panHeight = best.second;
    Frame(focus, points, pitch, kRoomInPicture);
}

Picture Halved(const Picture& source) {
    const int2 size = int2(source.width(), source.height()) / 2;
    Picture half(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            half.at(x, y) = ToColor32(source.SampleBilinear((float2(x, y) + 0.5f) / float2(size)));
        }
    }
    return half;
}

}  // namespace

SaveData Portray(Engine& engine, WorldMaster& world, const Draft& draft, const Recipe& recipe) {
    LoadUnseen(engine, world, draft.Town());
    SaveData town;
    world.graph->Save(town);
    if (std::ssize(town.voxels) != draft.blockCount()) {
        throw std::runtime_error(fmt::format("{} is too wide to load whole", recipe.name));
    }
    town.saveString = world.GetSaveString();

    Focus& focus = *world.focus;
    const std::vector<float3> points = draft.Extremes();
    // A share of a full turn: a heading of -12 on a site with no turn gives -0.033, which fract
    // wraps to 0.967.
    focus.rotationY = glm::fract((recipe.heading - recipe.site.turn) / 360);
    Frame(focus, points, recipe.pitch, kRoomInPlay);
    focus.Save(town);

    FrameClosely(focus, points, recipe.pitch);
    town.smallJpg = EncodeJpg(Halved(TakeStillPicture(engine, world)), kJpgQuality);
    return town;
}

}  // namespace SampleTowns
