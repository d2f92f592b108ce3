#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vectors.h"

namespace Vellmark::Quads {

// In degrees, 0 to 180; 0 when either vector has no length.
inline float AngleBetween(float2 a, float2 b) {
    constexpr float kRadiansToDegrees = 57.29578f;
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    if (lengths < 1e-15f) return 0;
    // In double precision, where maths libraries agree on the rounded result.
    const double cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return static_cast<float>(std::acos(cosine)) * kRadiansToDegrees;
}

}  // namespace Vellmark::Quads
