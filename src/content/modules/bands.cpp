/*
 * Sweeps one octant's share of a band from the seam to the centre, mitred where the band turns a
 * corner and capped where it ends.
 */
#include "content/modules/parts.h"

namespace Vellmark::Architecture {

void BuildBand(Kit& kit, const Octant& octant, OctantTest has, Profile profile, Surface cap) {
    if (!has(octant)) return;
    // The first match wins: a band that could go several ways takes the round corner.
    if (has(octant.roundCorner())) return kit.Sweep(profile, kSeam, kOuterMitre);
    if (has(octant.straightOn())) return kit.Sweep(profile, kSeam, kCentre);
    if (has(octant.innerCorner())) return kit.Sweep(profile, kSeam, kInnerMitre);
    kit.Sweep(profile, kSeam, kCentre);
    kit.Cap(profile, 0, 1, cap);
}

}  // namespace Vellmark::Architecture
