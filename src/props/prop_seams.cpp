#include "props/prop_seams.h"

#include <algorithm>

#include "graph/graph.h"
#include "modules/module_builder.h"
#include "modules/module_library.h"
#include "modules/module_math.h"

namespace Vellmark::Props {
namespace {

using Graphs::Qube;
using Graphs::Square;

constexpr float kNearSeam = 0.4f;

// The side of the cell that lies nearest along one axis.
struct Seam {
    int side;
    float nearness;  // from 0 in the cell's middle to 0.5 on the side
};

float CornerX(const Square& square, int corner) {
    return square.GetCorner(corner % 4).planePos().x;
}

// The quads round a vertex walk their corners the same way round, so just one passes it leftwards.
bool KeepsCorner(const Square& square, int corner) {
    const float x = CornerX(square, corner);
    return CornerX(square, corner + 3) >= x && CornerX(square, corner + 1) <= x;
}

// The two quads of an edge walk it in opposite directions.
bool KeepsEdge(const Square& square, int side) {
    return CornerX(square, side) <= CornerX(square, side + 1);
}

float3 Bend(const Square& square, float3 cellPoint, float3 direction) {
    return ModuleBuilder::MultiplyVector(square, ModuleBuilder::GetTs(cellPoint), direction);
}

// Zero unless the qube's module goes on across the seam.
float3 BendBeyond(const Qube& qube, Seam seam, float3 position, float3 direction,
                  const Modules::ModuleLibrary& library) {
    const uint16_t id = qube.possibleModules.front().sides.Get0(seam.side);
    if (seam.nearness == 0 || id == SideProfile::kOpen) return float3(0);
    if (qube.level() == 0 && std::ranges::count(library.waterSides, id) > 0) return float3(0);
    const auto [neighbor, indexInOther] = Graphs::Graph::GetQubeRelation(qube, seam.side);
    if (!neighbor) return float3(0);

    const float4x4 turn = ModuleMath::orientations[(seam.side + indexInOther) % 4].matrix();
    const float3 there = glm::clamp(position + float3(turn[0]) + 0.5f, 0.0f, 1.0f);
    return 2 * seam.nearness * Bend(neighbor->square(), there, TransformVector(turn, direction));
}

}  // namespace

std::optional<float3> BendAcrossSeams(const Qube& qube, int piece, const float4x4& pose,
                                      const Modules::ModuleLibrary& library) {
    const Square& square = qube.square();
    const float3 position(pose[3]), axis(pose[2]);
    const Seam x{position.x > 0 ? 1 : 3, std::abs(position.x)};
    const Seam z{position.z > 0 ? 2 : 0, std::abs(position.z)};
    const auto isOn = [&](Seam seam) {
        return seam.nearness > kNearSeam &&
               qube.possibleModules[piece].sides.Get0(seam.side) != SideProfile::kOpen;
    };

    const float3 bent = Bend(square, position + 0.5f, axis);
    if (isOn(x) && isOn(z)) {
        // Side k starts at corner k.
        const int corner = (x.side + 1) % 4 == z.side ? z.side : x.side;
        return KeepsCorner(square, corner) ? std::optional(bent) : std::nullopt;
    }
    const bool isDecor = piece > 0;
    for (const Seam seam : {x, z}) {
        if (isDecor && isOn(seam) && !KeepsEdge(square, seam.side)) return std::nullopt;
    }
    return bent + BendBeyond(qube, x, position, axis, library) +
           BendBeyond(qube, z, position, -axis, library);
}

}  // namespace Vellmark::Props
