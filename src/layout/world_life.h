#pragma once

namespace Vellmark {

class WorldMaster;
struct WorldMaterials;

// Adds the birds, the butterflies and the effects of an edit below the world's node.
void AddWorldLife(WorldMaster& master, const WorldMaterials& materials);

}  // namespace Vellmark
