#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Vellmark {
class WorldMaster;
}

namespace Vellmark::Graphs {

// Marks a child of a Flow for the reader's sake; every child is a target, marked or not.
class FlowTarget final : public Component {};

// Gives every free cell of the town, in Corner::flowDatas, its distance from the nearest target and
// the way there. Each frame's sweep carries the field about one cell further. The sweep walks the
// whole town outside the frame's budget, so enable this only when something reads the field.
class Flow final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;

    void Update() override;

private:
    void AddFlowTarget(float3 worldPos);
    void RelaxQuads();
};

}  // namespace Vellmark::Graphs
