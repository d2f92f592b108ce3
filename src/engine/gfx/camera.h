#pragma once

#include <optional>

#include "engine/gfx/resources.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// Looks along its node's z. Running cameras draw in every frame; any camera draws when asked.
class Camera final : public Component {
public:
    enum class Clear { ColorAndDepth, Depth, Nothing };

    float fieldOfView = 60;  // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    // In place of the perspective that the three above give.
    std::optional<float4x4> customProjection;
    Clear clear = Clear::ColorAndDepth;
    Color backgroundColor = kBlack;
    LayerMask cullingMask = kAllLayers;
    // On the screen: filter the picture's edges where the device cannot afford to multisample.
    bool smoothEdges = false;
    int order = 0;                       // lower draws first
    RenderTexturePtr target;             // null for the screen
    std::optional<PixelRect> pixelRect;  // the whole target unless set

    PixelRect viewport() const;
    float aspect() const;
    float4x4 viewMatrix() const;
    float4x4 projectionMatrix() const;

    // The ray starts on the near plane.
    Ray ScreenPointToRay(float2 pixel) const;
    // z is the distance in front of the camera.
    float3 WorldToScreenPoint(float3 world) const;

    // Draws now. Meshes given to Graphics::DrawMesh are not in it: they belong to the frame.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
};
