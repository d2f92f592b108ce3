/*
 * Covers a lawn column with grass and, where a solid column stands ahead, lays a kerbed path along
 * it. BuildBand asks HasPath of the neighbouring octants too, so the path bends, runs on or ends
 * to suit them.
 */
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kKerbWidth = 8;

constexpr Knot kPath[]{{-kPathWidth, kPavementY, Stone, Shade::Medium},
                       {-kPathWidth + 1, kPathY, Stone},
                       {-kPathWidth + kKerbWidth, kPathY, Paving},
                       {0, kPathY}};

bool HasPath(const Octant& octant) {
    return octant.cover() == Cover::Lawn && octant.ahead() == Column::Solid;
}

}  // namespace

void BuildGarden(Kit& kit, const Octant& octant) {
    if (octant.cover() != Cover::Lawn) return;
    kit.PaintAs(Block::Lower);
    kit.Floor(kPavementY, Lawn);
    BuildBand(kit, octant, HasPath, kPath, Stone);
}

}  // namespace Vellmark::Architecture
