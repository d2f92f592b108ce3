/*
 * Works out the camera's pose from the zoom, rotation and pan shares and from the town's bounds.
 * BoundsUpdated stores new targets from the graph, and input changes the shares between frames.
 * LateUpdate then eases the current values, applies the spin and writes the pose to the camera. It
 * also keeps the distance, which panning and the conversion of degrees into pitch shares use until
 * the next frame. Load sets the snap flag, which makes the next update skip the easing and end any
 * spin.
 */
#include "input/focus.h"

#include <algorithm>
#include <cmath>

#include "core/extra_math.h"
#include "economy/btn_manager.h"
#include "economy/game_manager.h"
#include "engine/app/display.h"
#include "engine/audio/audio_source.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/material.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "ui/game_view_rect.h"
#include "ui/ui_master.h"
#include "world/save_data.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Qz::Utils::ExtraMath::GetXZ;

constexpr float kWidestView = 50, kNarrowestView = 16;  // degrees, at zoom 0 and 1
constexpr float kNearestFit = 0.8f, kFarthestFit = 1.7f;
constexpr float kEmptyTownExtraFit = 1.4f;
constexpr float kLowestPitchSine = -0.95f;
// The near plane follows the camera out, or from afar a window would flicker against its wall.
constexpr float kLeastNearClip = 0.4f, kNearClipShare = 0.02f;

constexpr float kBoundsRate = 10, kZoomRate = 20;
constexpr float kSpinDrag = 4, kSpinFriction = 0.4f;

constexpr float kListenerShareOfDistance = 0.6f;
constexpr float kGroundRadii = 3, kGroundMargin = 100, kGroundDepth = 2;
constexpr float kReflectionRadii = 1000;

// Half the longest of the three diagonals of a cube box's hexagon.
float PlaneRadius(const float3x2& bounds) {
    // Starting at the minimum keeps the radius at 3.5 or more even for bounds without extent, so
    // the logarithms of the distances stay defined.
    float radius = Focus::minRadius;
    for (int axis = 0; axis < 3; ++axis) {
        // Each pass trades one axis between the two corners: for axis 0 the diagonal runs from
        // (low x, high y, high z) to (high x, low y, low z).
        float3 from = bounds.c1, to = bounds.c0;
        std::swap(from[axis], to[axis]);
        const float2 diagonal = GridGenerator::HexToPlane(to) - GridGenerator::HexToPlane(from);
        radius = std::max(radius, glm::length(diagonal) / 2);
    }
    return radius;
}

float RadiusWithHeight(float planeRadius, float height) {
    return std::hypot(planeRadius, height / 2);
}

// At the given shares of the first two cube axes.
float2 PlanePointWithin(const float3x2& bounds, float shareX, float shareY) {
    const float x = Lerp(bounds.c0.x, bounds.c1.x, shareX);
    const float y = Lerp(bounds.c0.y, bounds.c1.y, shareY);
    return GridGenerator::HexToPlane(float3(x, y, -x - y));
}

// At which the camera would touch the sea.
float LowestPitch(float pivotHeight, float distance) {
    // The distance is 0 until the first late step, and must not be divided by then.
    if (distance <= 0) return 0;
    // A pivot at height 5 and a distance of 10 give -30 degrees: the camera is then 5 below the
    // pivot, at sea level. The capped sine stops at about -72 degrees, however high the pivot is
    // for the distance.
    return glm::degrees(std::asin(std::max(-pivotHeight / distance, kLowestPitchSine)));
}

uint8_t ToByte(float share) {
    return static_cast<uint8_t>(Clamp01(share) * 255);
}

}  // namespace

void Focus::BoundsUpdated() {
    const Graphs::Graph& graph = *master->graph;
    boundsTarget = {graph.bounds.c0, graph.bounds.c1};
    heightTarget = static_cast<float>(graph.boundsHeight);
    const float radius = graph.anyVoxels() ? PlaneRadius(boundsTarget) : minRadius;
    radiusTarget = {radius, RadiusWithHeight(radius, heightTarget)};
    const float2 middle = GridGenerator::HexToPlane((boundsTarget.c0 + boundsTarget.c1) / 2.0f);
    centerTarget = {middle.x, heightTarget / 2, middle.y};

    const float groundSide = kGroundRadii * radius + kGroundMargin;
    groundCollider->SetBox({middle.x, -kGroundDepth / 2, middle.y},
                           {groundSide, kGroundDepth, groundSide});
    reflectionPlane->SetPosition({middle.x, 0, middle.y});
    reflectionPlane->SetLocalScale(float3(kReflectionRadii * radius));
    Shader::globals().Set("_FocusCenterRadius", float4(centerTarget, radius));
}

void Focus::LateUpdate() {
    EaseTowardsTargets();
    ReportSampleTownHeight();
    Spin();
    // Cleared only after both the easing and the spin have read it.
    snap = false;

    const Orientation view = GetCameraOrientation();
    cam->node().SetPosition(view.position);
    cam->node().SetRotation(view.rotation);
    cam->fieldOfView = view.fieldOfView;
    cam->nearClip = std::max(kLeastNearClip, view.distance * kNearClipShare);
    currentDist = view.distance;
    audioListener->node().SetLocalPosition(kForward * (kListenerShareOfDistance * currentDist));
}

void Focus::EaseTowardsTargets() {
    // What stays of the gap depends on the time passed, not on the number of frames: at a rate of
    // 10, 0.1 seconds leave about 37% of it.
    const auto ease = [this](auto& current, auto target, float rate) {
        current = Lerp(target, current, snap ? 0 : std::exp(-rate * Time::deltaTime()));
    };
    ease(heightCurrent, heightTarget, kBoundsRate);
    ease(boundsCurrent.c0, boundsTarget.c0, kBoundsRate);
    ease(boundsCurrent.c1, boundsTarget.c1, kBoundsRate);
    ease(anyVoxelsCurrent, master->graph->anyVoxels() ? 1.0f : 0.0f, kBoundsRate);
    ease(zoomCurrent, zoomTarget, kZoomRate);
}

// On a sample town the height limit counts from the town's own height.
void Focus::ReportSampleTownHeight() const {
    GameManager& economy = *GameManager::Instance();
    const int height = static_cast<int>(heightCurrent);
    if (!economy.TemmporaryBool || economy.TemporaryHeight == height) return;
    economy.TemporaryHeight = height;
    if (BtnManager* buttons = BtnManager::Instance()) buttons->Set_Height(-1);
}

void Focus::Spin() {
    if (rotationSpeedX == 0 && rotationSpeedY == 0) return;
    const float seconds = Time::deltaTime();
    // The clamp keeps a long frame from turning the spin round: one second gives 0.018 - 0.4,
    // which becomes 0.
    const float kept = snap ? 0 : Clamp01(std::exp(-kSpinDrag * seconds) - kSpinFriction * seconds);
    rotationSpeedX *= kept;
    rotationSpeedY *= kept;
    rotationY = glm::fract(rotationY + rotationSpeedY * seconds);
    const float offMiddle = 2 * rotationX - 1;  // the pitch's spin fades out towards both ends
    rotationX = Clamp01(rotationX + (1 - offMiddle * offMiddle) * rotationSpeedX * seconds);
}

Focus::Orientation Focus::GetCameraOrientation() const {
    const float2 plane = PlanePointWithin(boundsCurrent, panHexX, panHexY);
    const float3 pivot(plane.x, heightCurrent * panHeight, plane.y);

    Orientation view;
    // The order matters: the field of view gives the distance, and the distance with the pivot's
    // height gives the lowest pitch.
    view.fieldOfView = Lerp(kWidestView, kNarrowestView, Clamp01(zoomCurrent));
    view.distance = DistanceFromPivot(view.fieldOfView);
    const float pitch = Lerp(LowestPitch(pivot.y, view.distance), maxAngle, rotationX);
    view.rotation = EulerRotation({pitch, rotationY * 360, 0});
    view.position = pivot - view.rotation * (kForward * view.distance + ShiftIntoGameView(view));
    return view;
}

// The zoom moves evenly on a logarithmic scale, from filling the screen with the town's smallest
// measure to showing its largest with room around it.
float Focus::DistanceFromPivot(float fieldOfView) const {
    const float radius = PlaneRadius(boundsCurrent);
    const float acrossScreen = radius * static_cast<float>(Screen::height()) / Screen::width();
    const auto [smallest, largest] =
        std::minmax({acrossScreen, radius, RadiusWithHeight(radius, heightCurrent)});
    const float perRadius = 2 / std::tan(glm::radians(fieldOfView));
    const float nearest = perRadius * smallest * kNearestFit;
    // anyVoxelsCurrent eases between 0 and 1, so the extra room for an empty town goes gradually
    // once the first block stands.
    const float farthest =
        perRadius * largest * kFarthestFit * Lerp(kEmptyTownExtraFit, 1.0f, anyVoxelsCurrent);
    // Halfway between 10 and 40 is 20, not 25.
    return std::exp2(Lerp(std::log2(nearest), std::log2(farthest), zoomCurrent));
}

// Where the pivot belongs in the camera's space, to show nearer the middle of what the screen's
// controls leave free.
float3 Focus::ShiftIntoGameView(const Orientation& view) const {
    if (!master->uiMaster) return {};
    const float2 offset = master->uiMaster->gameViewRect->GetRelativeRect().center() - 0.5f;
    const float halfHeight = view.distance * std::tan(glm::radians(view.fieldOfView)) / 2;
    return {offset.x * halfHeight * Screen::width() / Screen::height(), offset.y, 0};
}

// Serves to turn degrees into shares of rotationX. With the pivot at or above the sea the lowest
// pitch is at most 0, so the result is at least 88 and never a zero divisor.
float Focus::PitchRange() const {
    return maxAngle - LowestPitch(heightCurrent * panHeight, currentDist);
}

void Focus::RotateCamera(float2 delta) {
    rotationX = Clamp01(rotationX + delta.y / PitchRange());
    rotationY = glm::fract(rotationY + delta.x / 360);
}

void Focus::SetRotationSpeed(float2 speed) {
    rotationSpeedX = speed.y / PitchRange();
    rotationSpeedY = speed.x / 360;
}

void Focus::StopRotation() {
    rotationSpeedX = rotationSpeedY = 0;
}

void Focus::PanCamera(float2 pixel, float2 delta) {
    if (master->loadUnderWay()) return;
    const Ray from = cam->ScreenPointToRay(pixel);
    const Ray to = cam->ScreenPointToRay(pixel + delta);
    if (master->graph->anyVoxels()) {
        PanOverTown(from, to);
    } else {
        PanOverSea(from, to);
    }
}

// The pivot rises or sinks as far as the town's height lets it; the rest of the move goes into
// the plane.
void Focus::PanOverTown(const Ray& from, const Ray& to) {
    if (heightCurrent == 0) return;
    const float3 start = from.GetPoint(currentDist);
    const float3 end = to.GetPoint(currentDist);

    const float former = panHeight;
    // With a height of 10, a share of 0.5 and a drag from y 5 to y 3, the share becomes 0.7 and
    // the level 3, which leaves the plain horizontal move for the plane. From a share of 0.9 it
    // stops at 1 with the level at 4, and the plane's part is measured to where the ray meets that
    // level.
    panHeight = Clamp01(former + (start.y - end.y) / heightCurrent);
    const float level = start.y - (panHeight - former) * heightCurrent;

    const std::optional<float> distance = Plane{kUp, level}.Raycast(to);
    MovePivot(GetXZ(start - to.GetPoint(distance.value_or(currentDist))));
}

void Focus::MovePivot(float2 planeOffset) {
    if (boundsCurrent.c0 == boundsCurrent.c1) return;
    // Half a cell on each side leaves a divisor of 1 on an axis without extent.
    const float3x2 room{boundsCurrent.c0 - 0.5f, boundsCurrent.c1 + 0.5f};
    const float2 moved = PlanePointWithin(room, panHexX, panHexY) + planeOffset;
    float3 cube = glm::clamp(GridGenerator::PlaneToHex(moved), room.c0, room.c1);
    // Clamping can break the zero sum of cube coordinates; taking a third of the excess from each
    // axis restores it: (2, 1, -1) becomes (1.33, 0.33, -1.67).
    cube -= (cube.x + cube.y + cube.z) / 3;
    const float3 share = (cube - room.c0) / (room.c1 - room.c0);
    panHexX = share.x;
    panHexY = share.y;
}

// With no town to stay by, the building area goes along.
void Focus::PanOverSea(const Ray& from, const Ray& to) {
    const std::optional<float> start = Plane().Raycast(from);
    const std::optional<float> end = Plane().Raycast(to);
    // Close to the horizon one pixel would carry it any distance.
    if (!start || !end || std::max(*start, *end) > cam->farClip) return;

    const float3 offset =
        GridGenerator::PlaneToHex(GetXZ(from.GetPoint(*start) - to.GetPoint(*end)));
    // Both move by the same offset, so the view follows the pointer at once with nothing to ease.
    for (float3x2* bounds : {&boundsTarget, &boundsCurrent}) {
        bounds->c0 += offset;
        bounds->c1 += offset;
    }
    const float3 middle = (boundsTarget.c0 + boundsTarget.c1) / 2.0f;
    master->graph->SetEmptyBoundsCenter({RoundToInt(middle.x), RoundToInt(middle.y)});
    master->ResetState();
}

void Focus::Save(SaveData& town) const {
    // The zoom's target is saved, so a save during a zoom keeps where it was heading. Each share
    // is cut down to a byte: 0.5 is stored as 127 and comes back as about 0.498.
    town.cam = {ToByte(rotationX), ToByte(rotationY), ToByte(zoomTarget)};
}

void Focus::Load(const SaveData& town) {
    snap = true;
    rotationX = town.cam.x / 255.0f;
    rotationY = town.cam.y / 255.0f;
    zoomTarget = zoomCurrent = town.cam.z / 255.0f;
    panHexX = panHexY = panHeight = 0.5f;
}

}  // namespace Vellmark
