#pragma once

#include "engine/gfx/material.h"
#include "engine/scene/component.h"

namespace Vellmark {

class WorldMaster;

// Holds what a highlight of the building area's border is drawn with. The game shows that border
// through the grid overlay, so nothing draws this mesh.
class BorderDrawer final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;
    MaterialPtr material;

    MeshPtr mesh;
    PropertyBlock block;

    void OnStart();
    void BoundsUpdated() {}

    void OnEnable() override;

private:
    void SetupBlock();
};

}  // namespace Vellmark
