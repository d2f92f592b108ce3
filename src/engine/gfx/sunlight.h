#pragma once

#include "engine/gfx/resources.h"
#include "engine/scene/component.h"

// Shines along its node's z and keeps a shadow map of all that casts, drawn again only when that
// changes. Shaders get "_SunDirection" (towards the sun), "_ShadowMap", "_ShadowMatrix" (from the
// world to the map's 0 to 1, depth in z) and "_ShadowTexel" (x: a texel's share of the map; y: its
// width in the world).
class Sunlight final : public UniqueComponent {
public:
    int mapSize = 2048;

    void OnEnable() override;
    void OnDisable() override;
};
