// A patch starts as a hexagon of triangles. They are paired into quads in an order drawn from the
// patch's position, and every face is then cut into quads. All faces wind clockwise.
#include <cstdlib>

#include "core/bitwise.h"
#include "core/extra_math.h"
#include "core/hex/hex_onion_iterator.h"
#include "core/pools.h"
#include "grid/grid_generator.h"

namespace Vellmark {
namespace {

using namespace Qz::Utils;
using Quads::GridGeneration::HexPatch;
using Quads::GridGeneration::GridConstants::hexDistance;

constexpr int kFinalEdgeLength = 9;

// Each subdivision halves the edges, so the lattice starts coarser: 18 for one pass, 36 for two,
// 72 for three.
int LatticeSpacing(const HexPatch& patch) {
    return kFinalEdgeLength << GridGenerator::GetSubdivisions(patch.hexPos);
}

// The spacings 18, 36 and 72 give 4, 2 and 1 rings, so the patch has the same radius in each case.
int RingCount(const HexPatch& patch) {
    return hexDistance / LatticeSpacing(patch);
}

// The index of a lattice vertex; the offset wraps around its ring.
uint8_t RingVert(int ring, int offset) {
    // Ring 1 starts at index 1, ring 2 at 7 and ring 3 at 19. Four rings end at 60, which fits a
    // byte. The centre is apart because its ring length would be a modulus of 0.
    return ring == 0 ? 0 : 1 + 3 * ring * (ring - 1) + offset % (6 * ring);
}

void AddFace(HexPatch& patch, std::initializer_list<uint8_t> corners) {
    for (const uint8_t corner : corners) patch.quads.push_back(corner);
}

void AddLatticeVerts(HexPatch& patch) {
    const int rings = RingCount(patch), spacing = LatticeSpacing(patch);
    // RingVert counts on this order: the centre first, then ring after ring.
    for (Qz::Hex::HexOnionIterator walk; walk.layerIndex() <= rings; walk.Increment()) {
        patch.verts.push_back(patch.hexPos + spacing * walk.hexPos2());
    }
}

void AddTriangles(HexPatch& patch) {
    for (int ring = 1; ring <= RingCount(patch); ++ring) {
        for (int side = 0; side < 6; ++side) {
            const auto in = [&](int j) { return RingVert(ring - 1, side * (ring - 1) + j); };
            const auto out = [&](int j) { return RingVert(ring, side * ring + j); };
            for (int j = 0; j < ring; ++j) {
                AddFace(patch, {in(j), out(j), out(j + 1)});
                // The inner ring is one step shorter on each side, so the last outward triangle
                // has no partner. Ring 2 gets three triangles a side, 18 in all.
                if (j < ring - 1) AddFace(patch, {out(j + 1), in(j + 1), in(j)});
            }
        }
    }
    // Counts entries, not faces. Before it lie triangles in threes, from it on quads in fours.
    patch.quadTriCutoff = static_cast<uint16_t>(patch.quads.size());
}

// Where the search for the next pair begins.
int64_t PairingStart(const HexPatch& patch) {
    const glm::uvec2 position(patch.hexPos);
    // The cutoff falls by 6 with each pair, so every search starts from a new hash. Negative
    // coordinates wrap as unsigned numbers.
    const uint32_t hash = Bitwise::Xorshift(position.x * 0x83B58237u + position.y * 0x833E3E29u +
                                            0xA9D919BFu - patch.quadTriCutoff);
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits. The
    // result is not negative, as the remainder in PairTriangles requires.
    return std::abs(int64_t{static_cast<int32_t>(hash ^ 0x80000000u)});
}

// A triangle, read from one of its entries on.
struct Triangle {
    int start;
    uint8_t a, b, c;

    // Entry 7 gives start 6, a from 7, b from 8 and c from 6. `start` must stay declared first,
    // since b and c are read through it.
    Triangle(const HexPatch& patch, int entry)
        : start(entry - entry % 3),
          a(patch.quads[entry]),
          b(patch.quads[start + (entry + 1) % 3]),
          c(patch.quads[start + (entry + 2) % 3]) {}
};

// Joins the triangle with the one across its edge from c to a, if that is still unpaired.
bool JoinNeighbour(HexPatch& patch, const Triangle& triangle) {
    for (int entry = 0; entry < patch.quadTriCutoff; ++entry) {
        if (patch.quads[entry] != triangle.c) continue;
        const Triangle other(patch, entry);
        // Both wind clockwise, so the neighbour runs along the shared edge the other way: it
        // starts at our c and ends at our a.
        if (other.c != triangle.a) continue;

        // The later triangle goes first, so that the earlier one's start still holds.
        for (const int start :
             {std::max(triangle.start, other.start), std::min(triangle.start, other.start)}) {
            patch.quads.erase(patch.quads.begin() + start, patch.quads.begin() + start + 3);
        }
        patch.quadTriCutoff -= 6;
        AddFace(patch, {triangle.a, triangle.b, triangle.c, other.b});
        return true;
    }
    return false;
}

// False when no two triangles share an edge any more.
bool PairTriangles(HexPatch& patch) {
    const int entries = patch.quadTriCutoff;
    const int64_t start = PairingStart(patch);
    // Each entry stands for one edge of its triangle, so a full round tries them all. With no
    // triangles left the loop does not run, and nothing is divided by 0.
    for (int j = 0; j < entries; ++j) {
        if (JoinNeighbour(patch, Triangle(patch, static_cast<int>((start + j) % entries))))
            return true;
    }
    return false;
}

// Cuts every face into one quad for each of its corners.
class Subdivider {
public:
    explicit Subdivider(HexPatch& patch)
        : patch_(patch), openMidpoints_(DictPool<int2, uint8_t>::Get(4 * patch.verts.size())) {}

    void Pass() {
        // Fixed before the loop, because SplitQuad appends quads that must wait for the next pass.
        const size_t end = patch_.quads.size();
        for (size_t i = patch_.quadTriCutoff; i < end; i += 4) SplitQuad(i);
        for (size_t i = 0; i < patch_.quadTriCutoff; i += 3) SplitTriangle(i);
        // The triangles have been replaced by appended quads; from here on a pass meets quads
        // only.
        patch_.quads.erase(patch_.quads.begin(), patch_.quads.begin() + patch_.quadTriCutoff);
        patch_.quadTriCutoff = 0;
    }

private:
    void SplitQuad(size_t i) {
        auto& quads = patch_.quads;
        const uint8_t a = quads[i], b = quads[i + 1], c = quads[i + 2], d = quads[i + 3];
        const uint8_t ab = Midpoint(a, b), bc = Midpoint(b, c), cd = Midpoint(c, d),
                      da = Midpoint(d, a);
        const uint8_t centre = AddVert((At(a) + At(b) + At(c) + At(d)) / 4);
        // The quad at corner a takes the old place, and the other three are appended.
        quads[i + 1] = ab;
        quads[i + 2] = centre;
        quads[i + 3] = da;
        AddFace(patch_, {b, bc, centre, ab});
        AddFace(patch_, {c, cd, centre, bc});
        AddFace(patch_, {d, da, centre, cd});
    }

    void SplitTriangle(size_t i) {
        const uint8_t a = patch_.quads[i], b = patch_.quads[i + 1], c = patch_.quads[i + 2];
        const uint8_t ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
        const uint8_t centre = AddVert((At(a) + At(b) + At(c)) / 3);
        AddFace(patch_, {a, ab, centre, ca});
        AddFace(patch_, {b, bc, centre, ab});
        AddFace(patch_, {c, ca, centre, bc});
    }

    uint8_t Midpoint(uint8_t a, uint8_t b) {
        const int2 position = (At(a) + At(b)) / 2;
        // The second face to reach an edge takes the midpoint out, so the two share one vertex.
        // The sum is the same in either direction, and so is the key.
        if (const auto made = openMidpoints_.extract(position)) return made.mapped();
        return openMidpoints_[position] = AddVert(position);
    }

    uint8_t AddVert(int2 position) {
        patch_.verts.push_back(position);
        return static_cast<uint8_t>(patch_.verts.size() - 1);
    }

    int2 At(uint8_t vert) const { return patch_.verts[vert]; }

    HexPatch& patch_;
    // Those that only one of their edge's two faces has reached.
    PooledDict<int2, uint8_t> openMidpoints_;
};

void Subdivide(HexPatch& patch) {
    Subdivider subdivider(patch);
    for (int pass = GridGenerator::GetSubdivisions(patch.hexPos); pass > 0; --pass)
        subdivider.Pass();
}

// Not a library sort: where quads of equal cost land decides the order of the relaxation's sums.
void OrderQuads(HexPatch& patch) {
    const auto cost = [&](uint8_t vert) { return GridGenerator::GetVertCost(patch.verts[vert]); };
    auto ordered = ListPool<uint8_t>::Get(patch.quads.size());
    for (auto quad = patch.quads.begin(); quad != patch.quads.end(); quad += 4) {
        auto lowest = quad;
        for (auto corner = quad + 1; corner != quad + 4; ++corner) {
            // On a tie the later corner wins. The rotation below keeps the winding.
            if (cost(*corner) <= cost(*lowest)) lowest = corner;
        }
        std::rotate(quad, lowest, quad + 4);

        const int found = ExtraMath::BinarySearchRange(
            0, static_cast<int>(ordered.size() / 4) - 1,
            [&](int index) { return cost(ordered[4 * index]) <=> cost(*quad); });
        // A negative result is the complement of the place to insert: -3 means before quad 2, at
        // entry 8. A quad of equal cost goes in front of the one that was found.
        ordered.insert(ordered.begin() + 4 * (found < 0 ? ~found : found), quad, quad + 4);
    }
    patch.quads.assign(ordered.begin(), ordered.end());
}

}  // namespace

int GridGenerator::GetSubdivisions(int2 hexPos) {
    constexpr std::array kChoices{1, 3, 2, 2};
    // At (0, 0), 72 / 11 gives 6, and (6 + 3) % 4 picks entry 1: three passes.
    return kChoices[(std::abs((hexPos.x + hexPos.y + hexDistance) / 11) + 3) % 4];
}

// What is still empty tells the stage, so a recycled patch must come with both lists cleared, as
// Obtain leaves it. Each later call joins one pair, until none is left.
void GridGenerator::IteratePatch(HexPatch& patch) {
    if (patch.done) return;
    if (patch.verts.empty()) {
        AddLatticeVerts(patch);
    } else if (patch.quads.empty()) {
        AddTriangles(patch);
    } else if (!PairTriangles(patch)) {
        Subdivide(patch);
        // Reads the faces in fours, so it has to follow the subdivision, which leaves no
        // triangles.
        OrderQuads(patch);
        patch.done = true;
    }
}

}  // namespace Vellmark
