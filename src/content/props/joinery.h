// Flat woodwork on a wall, which is the plane x = 0. Layers are stacked in front of it, since
// nothing can be cut into it.
#pragma once

#include "content/mesh_kit.h"

namespace Vellmark::Furniture {

// A rectangle from z = -halfWidth to halfWidth. An arched one is rounded within the same top.
struct Opening {
    float halfWidth, bottom, top;
    bool arched = false;

    Opening Inset(float margin) const {
        return {halfWidth - margin, bottom + margin, top - margin, arched};
    }
};

// Far enough apart not to flicker when seen from across the largest town.
inline constexpr float kCoat = 0.005f;

void AddPanel(MeshKit& kit, float x, const Opening& opening, Surface surface, float z = 0);
// The same with sides and a top that go back into the wall.
void AddSlab(MeshKit& kit, float x, const Opening& opening, Surface surface);
// Glazing bars that divide the opening into panes.
void AddBars(MeshKit& kit, float x, const Opening& opening, int columns, int rows, Surface surface);
// A sill or a hood, without the underside that is never seen.
void AddLedge(MeshKit& kit, float reach, const Opening& front, Surface surface);

}  // namespace Vellmark::Furniture
