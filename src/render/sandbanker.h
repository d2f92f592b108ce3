#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "render/shore_strip.h"

class MeshRenderer;

namespace Vellmark {
namespace Graphs {
class Qube;
}

class WorldMaster;

// Lays sand and surf along the water line of the lowest cells' modules.
class Sandbanker final : public UniqueComponent {
public:
    enum class State : uint8_t { Reset, Gather, Smooth, ApplyWater, ApplySand, Done };

    WorldMaster* master = nullptr;
    MeshRenderer* sandMf = nullptr;
    MeshRenderer* waterMf = nullptr;

    State state = State::Reset;  // the next stage to run
    ShoreStrip strip;

    void OnStart();
    // The next Iterate starts over. The former shoreline shows until the new one is ready.
    void Reset() { state = State::Reset; }
    // Also empties both meshes.
    void Clear();
    // Runs one whole stage; false when none was left.
    bool Iterate();

    void OnEnable() override;

private:
    void Gather();
    void ListGround();

    // The lowest qube of each square, in the squares' order, as of the graph's ground revision.
    std::vector<const Graphs::Qube*> ground_;
    std::optional<uint32_t> listedRevision_;
};

}  // namespace Vellmark
