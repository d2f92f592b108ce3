// Looks at jumbled towns from every gap in them. A ray that first meets the back of a face has
// found a hole; one that meets two different faces at once has found a flicker.
#include <random>

#include <fmt/core.h>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/surfaces.h"
#include "content/town_site.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/math/random.h"
#include "graph/graph.h"
#include "render/material_master.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

// Blocks go at heights 0 to 4. Height 5 always stays a gap, so the towns are also looked at from
// above.
constexpr int kHeight = 5;

struct Face {
    std::array<float3, 3> corners;
    int paint;
};

struct Piece {
    Bounds bounds;
    std::vector<Face> faces;
};

// The face points into the pieces given to Cast, which must outlive the hits and stay where they
// are.
struct Hit {
    float distance;
    bool front;
    const Face* face;
};

// The surface, and the block type too where that colours it.
int PaintOf(float2 uv) {
    constexpr int kSurfaceSteps = 64;
    // A uv.x of 2.046875 gives paint 131 and surface 131 % 64 = 3. For a surface up to Terrace the
    // whole 131 is kept, so different block types compare as different; beyond Terrace only the
    // surface remains.
    const int paint = static_cast<int>(uv.x * kSurfaceSteps);
    const int surface = paint % kSurfaceSteps;
    return surface > static_cast<int>(Surface::Terrace) ? surface : paint;
}

// Adds the qube's position and nothing else, so it holds only for meshes that need no turn or
// scaling. A face takes its paint from its first corner.
Piece PieceOf(const MeshRenderer& renderer, const Graphs::Qube& qube) {
    Piece piece;
    const MeshData& mesh = renderer.mesh()->data();
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        Face& face = piece.faces.emplace_back();
        face.paint = PaintOf(mesh.uv0[mesh.triangles[i]]);
        for (int k = 0; k < 3; ++k) {
            face.corners[k] = qube.node().position() + mesh.positions[mesh.triangles[i + k]];
            piece.bounds.Encapsulate(face.corners[k]);
        }
    }
    return piece;
}

std::vector<Piece> PiecesOf(WorldMaster& world) {
    std::vector<Piece> pieces;
    for (const Graphs::Square& square : world.graph->allSquares()) {
        for (const Graphs::Qube& qube : square.qubes()) {
            for (const Node& container : qube.node().children()) {
                for (const Node& object : container.children()) {
                    const auto* renderer = object.TryGet<MeshRenderer>();
                    if (renderer && renderer->material() == world.materialMaster->houseMaterial) {
                        pieces.push_back(PieceOf(*renderer, qube));
                    }
                }
            }
        }
    }
    return pieces;
}

bool MayTouch(const Ray& ray, const Bounds& bounds) {
    // For a direction of unit length, the cross product is as long as the distance from the centre
    // of the bounds to the ray's line. It is compared with the radius of the sphere around the
    // bounds, so some misses pass and are left to the triangle test.
    const float3 offset = glm::cross(bounds.center() - ray.origin, ray.direction);
    return LengthSquared(offset) <= LengthSquared(bounds.extents());
}

// The nearest first.
std::vector<Hit> Cast(const Ray& ray, const std::vector<Piece>& pieces) {
    std::vector<Hit> hits;
    for (const Piece& piece : pieces) {
        if (!MayTouch(ray, piece.bounds)) continue;
        for (const Face& face : piece.faces) {
            const auto& [a, b, c] = face.corners;
            float2 within;
            float distance = 0;
            // The distance is negative for a triangle behind the origin, which the ray must not
            // see.
            if (glm::intersectRayTriangle(ray.origin, ray.direction, a, b, c, within, distance) &&
                distance > 0) {
                hits.push_back(
                    {distance, glm::dot(glm::cross(b - a, c - a), ray.direction) < 0, &face});
            }
        }
    }
    std::ranges::sort(hits, {}, &Hit::distance);
    return hits;
}

float3 NormalOf(const Face& face) {
    const auto& [a, b, c] = face.corners;
    return glm::normalize(glm::cross(b - a, c - a));
}

// Null if the ray finds nothing wrong.
const char* FaultAlong(const std::vector<Hit>& hits) {
    constexpr float kSameDepth = 2e-4f;
    if (hits.empty()) return nullptr;
    // The nearest face decides alone if the next lies more than kSameDepth behind it. Closer hits,
    // such as 1.0000 and 1.0001, count as met at once; a back face is then no hole, since rounding
    // can put either face first at a shared edge.
    if (hits.size() == 1 || hits[1].distance - hits[0].distance > kSameDepth) {
        return hits[0].front ? nullptr : "hole";
    }
    const Face &first = *hits[0].face, &second = *hits[1].face;
    const bool overlap = hits[0].front && glm::dot(NormalOf(first), NormalOf(second)) > 0.9999f;
    return overlap && first.paint != second.paint ? "flicker" : nullptr;
}

// Fills the plots at random, and returns a point in each gap.
std::vector<float3> Jumble(TownSite& site, std::mt19937& random) {
    std::vector<float3> gaps;
    const unsigned density = 5 + random() % 5;
    for (const int2& plot : site.Nearest(40)) {
        const float2 at = site.PlanePos(plot);
        for (int height = 0; height <= kHeight; ++height) {
            // Each height is drawn by itself, so blocks can hang over gaps, and they thin out
            // upwards: at density 7 and height 2, the draws 0 to 4 out of 0 to 9 place a block.
            if (height < kHeight && random() % 10 + height < density) {
                site.Put(plot, height, static_cast<VoxelType>(random() % 2));
            } else {
                gaps.emplace_back(at.x, height + 0.5f, at.y);
            }
        }
    }
    return gaps;
}

TEST(Watertight, NoRayFindsAHoleOrAFlicker) {
    TestWorld world;
    std::vector<std::string> faults;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        TownSite site(*world.world().grid);
        const std::vector<float3> gaps = Jumble(site, random);
        world.Load(site.Town());
        const std::vector<Piece> pieces = PiecesOf(world.world());
        for (int i = 0; i < 4000; ++i) {
            // Takes the gaps in turn and starts again after the last.
            const Ray ray{gaps[i % gaps.size()], Random::onUnitSphere()};
            const std::vector<Hit> hits = Cast(ray, pieces);
            // A fault implies at least one hit, so hits[0] exists here.
            if (const char* fault = FaultAlong(hits)) {
                const float3 at = ray.GetPoint(hits[0].distance);
                faults.push_back(
                    fmt::format("seed {}: {} at {} {} {}", seed, fault, at.x, at.y, at.z));
            }
        }
    }
    // About one ray in a million slips between two triangles by rounding.
    EXPECT_LE(faults.size(), 1u) << testing::PrintToString(faults);
}

}  // namespace
}  // namespace Vellmark
