#pragma once

#include "engine/gfx/resources.h"

namespace Vellmark::Life {

// The harbour's gull. It looks along z, and its origin is 0.04 above what it sits on, or 0.05 when
// it stands.
struct GullPoses {
    GullPoses();

    MeshPtr sit, halfSit, stand, land, flap, fly, glide;
};

}  // namespace Vellmark::Life
