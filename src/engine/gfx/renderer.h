#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/graphics.h"

class Camera;
class Sunlight;

// Draws the frames. It is the engine's own: the game speaks to the components and to Graphics.
class Renderer : public SoleInstance<Renderer> {
public:
    struct MeshDraw {
        MeshPtr mesh;
        float4x4 matrix;
        MaterialPtr material;
        int layer;
        PropertyBlock properties;
    };

    // The cameras in their order, then the overlays, into `screen`.
    void DrawFrame();
    void DrawCamera(const Camera& camera);
    void Blit(RenderPass& pass, const TexturePtr& source, const Material* material);

    // Follows the size of the display.
    RenderTexture& screen();

    PropertyBlock globals;
    std::map<std::string, ShaderPtr> shaders;
    std::vector<const Camera*> cameras;
    std::vector<Overlay*> overlays;
    std::vector<MeshDraw> frameDraws;
    Sunlight* sun = nullptr;

private:
    // `view` stands in for the screen, unless it is null.
    void DrawView(const Camera& camera, const RenderTexturePtr& view,
                  std::span<const MeshDraw> extras);
    void DrawOverlays();

    Batcher batcher_;
    RenderTexturePtr screen_, unfiltered_, underlay_;
    TexturePtr noUnderlay_;
    MeshPtr blitQuad_;
    MaterialPtr blitMaterial_;
};
