#include "life/bird.h"

#include "engine/gfx/mesh_renderer.h"

namespace Vellmark::Life {
namespace {

// The two poses are both nearly whole half way through, so the bird never seems to shrink.
float3 FadedScale(float gone) {
    return float3(1 - gone * gone * gone);
}

}  // namespace

void Bird::BeginCrossFade() const {
    const bool changes = mf0->mesh() != mf1->mesh();
    mf0->node().SetActive(changes);
    if (!changes) mf1->node().SetLocalScale(float3(1));
}

void Bird::Display() {
    Show(*body);
    if (!mf0->node().activeSelf()) return;
    mf0->node().SetLocalScale(FadedScale(progress()));
    mf1->node().SetLocalScale(FadedScale(1 - progress()));
}

void Bird::Relink(const CopyMap& copies) {
    copies.Relink(body, mf0, mf1);
}

}  // namespace Vellmark::Life
