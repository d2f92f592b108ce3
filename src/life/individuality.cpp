/*
 * Draws one random wingbeat and one tint for an animal as it awakes.
 */
#include "life/individuality.h"

#include "engine/gfx/mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"

namespace Vellmark::Life {

void Individuality::Awake() {
    // Drawn outside the loop, so that all the renderers of one animal agree.
    const float quirk = Random::value();
    const Color tint = Random::Pick(tints);
    std::vector<MeshRenderer*> renderers;
    node().CollectInChildren(renderers);
    for (MeshRenderer* renderer : renderers) {
        renderer->EditProperties().Set("_Quirk", quirk);
        renderer->EditProperties().Set("_Tint", tint);
    }
}

}  // namespace Vellmark::Life
