#include <algorithm>

#include "core/bitwise.h"
#include "core/extra_math.h"
#include "grid/grid_generator.h"
#include "grid/plane_angle.h"
#include "grid/quad_edges.h"

namespace Vellmark {
namespace {

using namespace Qz::Hex;
using namespace Qz::Utils;
using Quads::Quad;
using Quads::Vert;
using Quads::GridGeneration::HexPatch;
using Quads::GridGeneration::GridConstants::hexDistance;

// Relaxation moves quads well away from their hex positions, by which they are searched. Narrower
// limits than these leave spots of the plane without a quad.
constexpr int kPatchReach = 100;  // in hex units, from a patch's centre
constexpr float kScanAhead = 4.5f, kScanBehind = 6;
constexpr float kSquaredQuadReach = 9;  // from its first corner

// No town lies this far out, and not much further a hex position overflows.
constexpr float kPlaneLimit = 1e6f;

// Roughly where the quads of that cost stand; the scan makes up for the rest.
int EstimatePlace(const HexPatch& patch, float cost) {
    constexpr int kProbes = 5;
    int lo = 0, hi = patch.quadCount() - 1, place = 0;
    for (int probe = 0; probe < kProbes; ++probe) {
        place = (lo + hi) / 2;
        const float met = GridGenerator::GetVertCost(patch.verts[patch.quads[4 * place]]);
        if (cost == met) break;
        if (cost < met) {
            hi = place - 1;
        } else {
            lo = ++place;
        }
    }
    return place;
}

// Looks outward from `start`, in turn up and down the patch's quads.
Quad ScanForQuad(const HexPatch& patch, const GridBit& bit, int start, float2 point, float slack) {
    const auto firstCorner = [&](int index) { return bit.verts[patch.quads[4 * index]]; };
    const auto holds = [&](int index) {
        return LengthSquared(firstCorner(index) - point) <= kSquaredQuadReach &&
               Quads::Encloses(MakeQuad(patch, bit, index).cornerPlanePositions(), point, slack);
    };
    bool ahead = true, behind = true;
    for (int up = start, down = start - 1; ahead || behind; ++up, --down) {
        ahead = ahead && up < patch.quadCount() && firstCorner(up).y <= point.y + kScanAhead;
        if (ahead && holds(up)) return MakeQuad(patch, bit, up);
        behind = behind && down >= 0 && firstCorner(down).y >= point.y - kScanBehind;
        if (behind && holds(down)) return MakeQuad(patch, bit, down);
    }
    return {};
}

std::array<int2, 3> PatchesNearestFirst(float3 hexPos) {
    const int3 cluster = GridGenerator::GetClosestClusterPos(HexMath::RoundEach(hexPos));
    auto centres = GridGenerator::GetClusterPatches(HexMath::GetHex2(cluster));
    const auto distance = [&](int2 centre) {
        return LengthSquared(float3(HexMath::GetHex3(centre)) - hexPos);
    };
    for (const auto& [near, far] : {std::pair{0, 2}, {0, 1}, {1, 2}}) {
        if (distance(centres[near]) > distance(centres[far]))
            std::swap(centres[near], centres[far]);
    }
    return centres;
}

// Adds the patch's quads at the vertex, until that is full.
void CollectQuads(Vert& vert, const HexPatch& patch, const GridBit& bit) {
    const auto index = std::ranges::find(patch.verts, vert.hexPos) - patch.verts.begin();
    for (int entry = 0; entry < std::ssize(patch.quads); ++entry) {
        if (patch.quads[entry] != index) continue;
        if (vert.full()) return;
        const Quad quad = MakeQuad(patch, bit, entry / 4);
        const float2 here = bit.verts[index];
        if (vert.quadCount == 0) vert.planePos = here;
        vert.AddQuad(quad);
        vert.angle += Quads::AngleBetween(quad.GetPlanePos((entry + 3) % 4) - here,
                                          quad.GetPlanePos((entry + 1) % 4) - here);
    }
}

}  // namespace

GridBit* GridGenerator::FindWantedBit(int2 bitPos) const {
    const auto found = bitDict.find(bitPos);
    return found != bitDict.end() && found->second->motivations > 0 ? found->second : nullptr;
}

const GridBit* GridGenerator::FindReadyBit(int2 bitPos) const {
    const GridBit* bit = FindWantedBit(bitPos);
    return bit && IsReady(*bit) ? bit : nullptr;
}

// Null when the bit is not wanted, or the budget does not last.
const GridBit* GridGenerator::FinishBit(int2 bitPos, const Budget& keepGoing) {
    GridBit* bit = FindWantedBit(bitPos);
    while (bit && !IsReady(*bit)) {
        if (!keepGoing || !keepGoing()) return nullptr;
        IterateBit(*bit, keepGoing);
    }
    return bit;
}

Vert GridGenerator::GetVertOrIterate(int2 hexPos, const Budget& keepGoing) {
    const int3 cube = HexMath::GetHex3(hexPos);
    const int3x2 reach{cube - int3(hexDistance), cube + int3(hexDistance)};
    const PatchSlots slots = HexToPatchHexes(cube);
    Vert vert{.hexPos = hexPos};
    for (int slot = 0; slot < 3; ++slot) {
        if (!Bitwise::IsBitSet(slots.mask, slot)) continue;
        // For a position that is no vertex, a slot may name a distant patch that never gets wanted.
        if (!ExtraMath::Contains(reach, slots.patchPositions[slot])) continue;
        const GridBit* bit = FinishBit(HexMath::GetHex2(slots.patchPositions[slot]), keepGoing);
        if (!bit) return {.hexPos = hexPos, .quadCount = -1};
        CollectQuads(vert, PatchAt(bit->hexPos), *bit);
    }
    return vert;
}

Quad GridGenerator::GetQuad(float2 planePos) const {
    if (!glm::all(glm::lessThan(glm::abs(planePos), float2(kPlaneLimit)))) return {};
    const float3 hexPos = PlaneToHex(planePos);
    const int3 cell = HexMath::RoundEach(hexPos);
    const int3x2 reach{cell - kPatchReach, cell + kPatchReach};
    // A quad's lowest corner lies about half a unit below its middle.
    const float cost = GetVertCost(HexMath::GetHex2(hexPos)) - 0.5f;

    // Only a point that no quad holds exactly is given the slack, so that every other point keeps
    // the quad it has always found.
    for (const float slack : {0.0f, Quads::EdgeSlack(planePos)}) {
        for (const int2& centre : PatchesNearestFirst(hexPos)) {
            const GridBit* bit = FindReadyBit(centre);
            if (!bit || !ExtraMath::Contains(reach, HexMath::GetHex3(centre))) continue;
            const HexPatch& patch = PatchAt(centre);
            Quad quad = ScanForQuad(patch, *bit, EstimatePlace(patch, cost), planePos, slack);
            if (quad.IsValid()) return quad;
        }
    }
    return {};
}

Vert GridGenerator::GetClostestVertPosition(float2 planePos) const {
    const Quad quad = GetQuad(planePos);
    if (!quad.IsValid()) return {.quadCount = -1};
    const auto inside = [&](int edge) {
        return Quads::InsideEdge(quad.cornerPlanePositions(), edge, planePos);
    };
    const bool nearLastEdge = inside(1) >= inside(3);
    const int corner = inside(0) < inside(2) ? (nearLastEdge ? 0 : 1) : (nearLastEdge ? 3 : 2);
    return {.hexPos = quad.GetVert(corner), .planePos = quad.GetPlanePos(corner)};
}

}  // namespace Vellmark
