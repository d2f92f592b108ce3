#pragma once

#include <array>

#include "engine/gfx/resources.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

class PropertyBlock;

namespace Vellmark {

class HoverData;
class WorldMaster;

// Shows where a tap would put a block, by drawing the cells around that place once more.
//
// The material's shader gets "_HoverPos", the plane position of the vertex pointed at, and with
// each draw "_HoverMatrix", from an offset from the cell's middle to the frame of the face
// pointed at.
class HoverHightlight final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;
    MaterialPtr drawMaterial;

    void OnStart();
    // For this frame.
    void Draw();

private:
    void DrawAboveOrBelow(const HoverData& target);
    void DrawBeside(const HoverData& target) const;
    void DrawQube(int2 squareKey, int level, const PropertyBlock& properties) const;

    std::array<MeshPtr, 6> meshes;  // one for each quad around a vertex of the sea
};

}  // namespace Vellmark
