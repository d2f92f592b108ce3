/*
 * Undoes the orientation on the plan, so that index 0 is always "own".
 */
#include "content/modules/octant.h"

#include "modules/module_math.h"

namespace Vellmark::Architecture {

Octant::Octant(const Plan& plan, int orientation)
    : plan_(plan.Turned(ModuleMath::InvertOrientation(orientation))) {}

}  // namespace Vellmark::Architecture
