/*
 * Turns an Opening into faces on a wall. Outline traces its edge; AddPanel fills that line, and
 * AddSlab also joins it to a copy just behind the wall. AddBars lays narrow panels over the
 * opening, while AddLedge makes a plain box.
 */
#include "content/props/joinery.h"

#include <cmath>

namespace Vellmark::Furniture {
namespace {

// An arch has the fewer corners the narrower it is.
constexpr float kWideArch = 0.1f;
constexpr float kBarHalfWidth = 0.008f;

// Up one side and down the other.
std::vector<float3> Outline(float x, const Opening& opening, float z) {
    const float half = opening.halfWidth;
    std::vector<float3> outline{{x, opening.bottom, z - half}};
    // A rectangle takes one step, from angle 0 to pi, which yields its two top corners. The even
    // counts put a point exactly at the crown of an arch.
    const int steps = !opening.arched ? 1 : half > kWideArch ? 6 : 4;
    // The arch springs this far below the top: with half = 0.14 and top = 0.61 it leaves the
    // upright at 0.47.
    const float rise = opening.arched ? half : 0;
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi * static_cast<float>(step) / static_cast<float>(steps);
        outline.emplace_back(x, opening.top - rise * (1 - std::sin(angle)),
                             z - half * std::cos(angle));
    }
    outline.emplace_back(x, opening.bottom, z + half);
    return outline;
}

}  // namespace

void AddPanel(MeshKit& kit, float x, const Opening& opening, Surface surface, float z) {
    kit.Face(Outline(x, opening, z), kRight, surface);
}

void AddSlab(MeshKit& kit, float x, const Opening& opening, Surface surface) {
    const std::vector<float3> front = Outline(x, opening, 0), back = Outline(-kCoat, opening, 0);
    kit.Face(front, kRight, surface);
    const float3 middle(x, (opening.bottom + opening.top) / 2, 0);
    // Starting at 1 skips the edge from the last point back to the first, so the slab has no
    // underside.
    for (size_t i = 1; i < front.size(); ++i) {
        kit.Face({front[i - 1], front[i], back[i], back[i - 1]}, front[i] - middle, surface);
    }
}

void AddBars(MeshKit& kit, float x, const Opening& opening, int columns, int rows,
             Surface surface) {
    const auto share = [](int i, int count) { return static_cast<float>(i) / count; };
    // Bars stand at the inner divisions only: 2 columns give one bar at z = 0, and 1 gives none.
    for (int column = 1; column < columns; ++column) {
        AddPanel(kit, x, {kBarHalfWidth, opening.bottom, opening.top}, surface,
                 Lerp(-opening.halfWidth, opening.halfWidth, share(column, columns)));
    }
    for (int row = 1; row < rows; ++row) {
        const float y = Lerp(opening.bottom, opening.top, share(row, rows));
        AddPanel(kit, x, {opening.halfWidth, y - kBarHalfWidth, y + kBarHalfWidth}, surface);
    }
}

void AddLedge(MeshKit& kit, float reach, const Opening& front, Surface surface) {
    kit.Box({0, front.bottom, -front.halfWidth}, {reach, front.top, front.halfWidth}, surface,
            MeshKit::kStanding & ~MeshKit::kMinX);
}

}  // namespace Vellmark::Furniture
