/*
 * Lays the floor of a terrace octant at height 0 and edges it with a parapet and a cornice, each
 * wherever its own test on the column ahead holds.
 */
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr Knot kParapet[]{{-kParapetWidth, 0, Plaster, Shade::Medium},
                          {-kParapetWidth, kParapetY, Trim},
                          {6, kParapetY, Trim},
                          {5, kParapetY - 9, Trim},
                          {0, kParapetY - 10, Plaster, Shade::Light},
                          {0, 0}};

constexpr Knot kCornice[]{
    {0, 0, Trim}, {8, -4, Trim}, {8, -11, Trim}, {-1, -22, Trim, Shade::Light}};

bool HasCornice(const Octant& octant) {
    return octant.cover() == Cover::Terrace && octant.ahead() == Column::Open;
}

}  // namespace

// An upper block ahead rules the parapet out. A lower roof of another kind ahead still gets one,
// though no cornice, which needs an open column.
bool HasParapet(const Octant& octant) {
    return octant.cover() == Cover::Terrace && octant.coverAhead() != Cover::Terrace &&
           !HasUpper(octant.ahead());
}

void BuildTerrace(Kit& kit, const Octant& octant) {
    if (octant.cover() != Cover::Terrace) return;
    kit.PaintAs(Block::Lower);
    kit.Floor(0, Terrace);
    BuildBand(kit, octant, HasParapet, kParapet, Plaster);
    BuildBand(kit, octant, HasCornice, kCornice, Trim);
}

}  // namespace Vellmark::Architecture
