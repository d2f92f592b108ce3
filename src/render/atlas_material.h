#pragma once

#include "engine/gfx/material.h"

namespace Vellmark {

// For drawing into an atlas of slices, where neither depth nor winding means anything.
inline MaterialPtr MakeAtlasMaterial(ShaderPtr shader) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->state = {.cull = RenderState::Cull::None, .depthTest = false, .depthWrite = false};
    return material;
}

}  // namespace Vellmark
