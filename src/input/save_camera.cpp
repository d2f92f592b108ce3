#include "input/save_camera.h"

#include <algorithm>

#include "core/extra_math.h"
#include "economy/game_manager.h"
#include "engine/app/display.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/texture.h"
#include "engine/scene/node.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "input/focus.h"
#include "world/save_data.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Qz::Utils::ExtraMath::SetA;

constexpr float kPitch = 15;
constexpr float kFieldOfView = 16;
constexpr float kDistancePerHalfSize = 6.974829f;
constexpr float kMargin = 1;
constexpr float kHeadroom = 1.1f;
constexpr int kShrink = 3;
constexpr int kSamples = 4;

Picture ScaleTexture(const Picture& source, int2 size) {
    Picture scaled(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color color = source.SampleBilinear(float2(x, y) / float2(size));
            scaled.at(x, y) = ToColor32(SetA(color, 1));
        }
    }
    return scaled;
}

// The middle of the graph's bounds, at half their height.
float3 TownMiddle(const Graphs::Graph& graph) {
    const float2 middle =
        GridGenerator::HexToPlane((float3(graph.bounds.c0) + float3(graph.bounds.c1)) / 2.0f);
    return {middle.x, static_cast<float>(graph.boundsHeight) / 2, middle.y};
}

}  // namespace

void SaveCamera::Save(SaveData& town) {
    cam->backgroundColor = SetA(master->focus->cam->backgroundColor, 1);
    FrameTown();
    Picture picture = ScreenShot_ReadPixelsWithCamera();
    town.bigJpg = town.smallJpg = EncodePng(picture);
    GameManager::Instance()->Hint =
        Sprite::FromTexture(std::make_shared<Texture>(std::move(picture)));
}

void SaveCamera::FrameTown() const {
    Node& eye = cam->node();
    eye.SetRotation(EulerRotation({kPitch, master->focus->rotationY * 360, 0}));
    // Not the main camera's centre, which catches up with the bounds only at the pipeline's next
    // bounds step: a town saved right after an edit would be framed on where it stood before.
    eye.SetPosition(TownMiddle(*master->graph));

    const float4x4 toView = eye.worldToLocal();
    Bounds seen{float3(0), float3(0)};
    for (const Node& corner : master->graph->corners->children()) {
        if (corner.childCount() == 0) continue;
        seen.Encapsulate(TransformPoint(toView, corner.child(0).position()));
        seen.Encapsulate(TransformPoint(toView, corner.lastChild().position()));
    }
    const float3 room = seen.extents() + kMargin;
    const float distance = std::max(room.x, room.y * kHeadroom) * kDistancePerHalfSize;
    cam->fieldOfView = kFieldOfView;
    eye.SetPosition(eye.TransformPoint(seen.center() - kForward * distance));
}

Picture SaveCamera::ScreenShot_ReadPixelsWithCamera() const {
    // Every card that shows the picture is wide, so an upright screen is turned on its side: the
    // town stays whole and is framed as it is on a wide screen.
    const int2 screen = glm::max(Screen::size(), 1);
    const int2 size{std::max(screen.x, screen.y), std::min(screen.x, screen.y)};
    const auto target =
        std::make_shared<RenderTexture>(size.x, size.y, TargetFormat{.samples = kSamples});
    cam->target = target;
    cam->Render();
    cam->target = nullptr;
    return ScaleTexture(target->ReadPixels(), glm::max(size / kShrink, 1));
}

}  // namespace Vellmark
