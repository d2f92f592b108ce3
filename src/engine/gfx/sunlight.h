#pragma once

#include "engine/gfx/resources.h"
#include "engine/scene/component.h"

class Batcher;

// Shines along its node's z and keeps a shadow map of all that casts, drawn again only when that
// changes. Shaders get "_SunDirection" (towards the sun), "_ShadowMap", "_ShadowMatrix" (from the
// world to the map's 0 to 1, depth in z) and "_ShadowTexel" (x: a texel's share of the map; y: its
// width in the world).
class Sunlight final : public UniqueComponent {
public:
    int mapSize = 2048;
    // A texel is never narrower in the world, which keeps a small scene's shadows soft.
    float finestTexel = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override { drawnRevision_ = -1; }

private:
    friend class Renderer;

    // A map drawn within the last `lagFrames` frames is left as it is for now.
    void RefreshShadows(Batcher& batcher, int lagFrames);

    RenderTexturePtr map_;
    int drawnRevision_ = -1;
    int drawnFrame_ = 0;
};
