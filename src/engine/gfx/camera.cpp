/*
 * Converts between the world, the camera's own space and pixels, and enters running cameras in the
 * renderer's list. The conversions share viewport and projectionMatrix, so a set pixelRect or
 * customProjection affects them too.
 */
#include "engine/gfx/camera.h"

#include "engine/app/display.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/node.h"

PixelRect Camera::viewport() const {
    if (pixelRect) return *pixelRect;
    // At least 1 x 1, so that a screen without size does not make aspect divide by zero.
    const int2 size =
        target ? int2(target->width(), target->height()) : glm::max(Screen::size(), 1);
    return {0, 0, size.x, size.y};
}

float Camera::aspect() const {
    const PixelRect area = viewport();
    return static_cast<float>(area.width) / static_cast<float>(area.height);
}

float4x4 Camera::viewMatrix() const {
    // The conjugate undoes a unit rotation. The node's scale is not used.
    return glm::mat4_cast(glm::conjugate(node().rotation())) * Translation(-node().position());
}

float4x4 Camera::projectionMatrix() const {
    if (customProjection) return *customProjection;
    return Perspective(fieldOfView, aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(float2 pixel) const {
    const PixelRect area = viewport();
    const float2 clip =
        (pixel - float2(area.x, area.y)) / float2(area.width, area.height) * 2.0f - 1.0f;
    // In the camera's own space, where the numbers are small wherever it stands.
    const float4x4 unproject = glm::inverse(projectionMatrix());
    // Depth -1 is the near plane; dividing by w undoes the perspective.
    const auto pointAt = [&](float depth) {
        const float4 point = unproject * float4(clip, depth, 1);
        return float3(point) / point.w;
    };
    const quaternion rotation = node().rotation();
    return {node().position() + rotation * pointAt(-1),
            rotation * glm::normalize(pointAt(0) - pointAt(-1))};
}

float3 Camera::WorldToScreenPoint(float3 world) const {
    const PixelRect area = viewport();
    const float3 seen = glm::conjugate(node().rotation()) * (world - node().position());
    const float4 clip = projectionMatrix() * float4(seen, 1);
    // From -1..1 to 0..1: in a viewport 800 wide, a clip x / w of 0 gives 0.5 and so pixel 400
    // from its left edge.
    const float2 share = float2(clip) / clip.w * 0.5f + 0.5f;
    return {float2(area.x, area.y) + share * float2(area.width, area.height), seen.z};
}

void Camera::Render() {
    Renderer::Instance()->DrawCamera(*this);
}

void Camera::OnEnable() {
    Renderer::Instance()->cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Instance()->cameras, this);
}
