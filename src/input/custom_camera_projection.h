#pragma once

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"

// Has the camera on its node keep the projection it starts with, whatever becomes of its field of
// view or its aspect.
class CustomCameraProjection final : public Component {
public:
    void Start() override {
        Camera& camera = node().Get<Camera>();
        camera.customProjection = camera.projectionMatrix();
    }
};
