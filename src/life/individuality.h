#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Vellmark::Life {

// Tells apart animals that share their meshes: the renderers below get a wingbeat of their own, as
// "_Quirk", and one of the tints, as "_Tint".
class Individuality final : public Component {
public:
    std::vector<Color> tints{kWhite};

    void Awake() override;
};

}  // namespace Vellmark::Life
