/*
 * Turns profiles and flat shapes into compact library meshes. Sweep, Cap, Flat and what is built
 * on them all reach Face, which picks a draft, welds each vertex into it and fans out triangles.
 * Turn and PaintAs set state that Face reads, so they must come before the faces they are meant
 * for. Weld applies the orientation, and AddTriangle winds by the result, which is why mirrored
 * octants need no care from callers.
 */
#include "content/modules/kit.h"

#include <algorithm>
#include <bit>

#include "modules/module_math.h"

namespace Vellmark::Architecture {
namespace {

using Qz::Utils::ByteFloat2;
using Qz::Utils::SbyteFloat3;

// Triangles index their vertices with a uint8_t, which reaches 0 to 255.
constexpr size_t kMaxMeshVertices = 256;
// Also the limit for the corners of Flat and the knots of a capped profile: Outline throws on a
// seventeenth.
constexpr size_t kMaxFaceVertices = 16;

// The vertices of one face.
class Outline {
public:
    void Add(const Kit::Vertex& vertex) { vertices_.at(count_++) = vertex; }
    std::span<const Kit::Vertex> vertices() const { return {vertices_.data(), count_}; }

private:
    std::array<Kit::Vertex, kMaxFaceVertices> vertices_;
    size_t count_ = 0;
};

// The segment's direction turned a quarter to the left, in (out, y). A level run from out 0 to 4
// gives (0, 1), up; a drop from y 10 to 2 gives (1, 0), outwards.
float2 SegmentNormal(Profile profile, size_t segment) {
    const Knot &from = profile[segment], &to = profile[segment + 1];
    return Normalized(float2(from.y - to.y, to.out - from.out));
}

// A smooth knot takes the mean of its two segments, so both meet there with one normal. The first
// and last knots have only one segment and stay sharp.
float2 KnotNormal(Profile profile, size_t knot, size_t segment) {
    const bool between = knot > 0 && knot + 1 < profile.size();
    if (!between || !profile[knot].smooth) return SegmentNormal(profile, segment);
    return Normalized(SegmentNormal(profile, knot - 1) + SegmentNormal(profile, knot));
}

void AddTriangle(ModuleMesh& mesh, uint8_t a, uint8_t b, uint8_t c) {
    const float3 origin(int3(mesh.verts[a]));
    const float3 front =
        glm::cross(float3(int3(mesh.verts[b])) - origin, float3(int3(mesh.verts[c])) - origin);
    // The corners are whole numbers, so the comparison with zero is exact. Corners that were
    // welded or rounded together end here.
    if (front == float3(0)) return;
    if (glm::dot(front, float3(mesh.normals[a])) < 0) std::swap(b, c);
    mesh.tris.insert(mesh.tris.end(), {a, b, c});
}

}  // namespace

Kit::Kit(MaterialPtr material, MaterialType type) : material_(std::move(material)), type_(type) {}

bool Kit::mirrored() const {
    return ModuleMath::orientations[orientation_].inverted;
}

void Kit::Face(std::span<const Vertex> vertices, Surface surface) {
    // Room is sought for the whole face at once, because its triangles can only index vertices of
    // one mesh.
    Draft& draft = DraftWithRoomFor(vertices.size());
    const uint8_t hub = Weld(draft, vertices[0], surface);
    uint8_t last = Weld(draft, vertices[1], surface);
    for (const Vertex& vertex : vertices.subspan(2)) {
        const uint8_t next = Weld(draft, vertex, surface);
        AddTriangle(draft.mesh, hub, last, next);
        last = next;
    }
}

void Kit::Flat(std::initializer_list<float3> corners, float3 outward, Surface surface,
               Shade shade) {
    const float3* corner = corners.begin();
    float3 normal(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corner[i - 1] - corner[0], corner[i] - corner[0]);
    }
    normal = Normalized(glm::dot(normal, outward) < 0 ? -normal : normal);
    Outline outline;
    for (const float3& position : corners) outline.Add({position, normal, shade});
    Face(outline.vertices(), surface);
}

void Kit::Floor(float y, Surface surface) {
    // Half of the column's quarter, cut along the diagonal x = z. The other octant on the same
    // column is the mirror image and fills the rest.
    Flat({{-kHalf, y, -kHalf}, {0, y, -kHalf}, {0, y, 0}}, kUp, surface);
}

void Kit::Ceiling(float y, Surface surface) {
    Flat({{-kHalf, y, -kHalf}, {0, y, -kHalf}, {0, y, 0}}, -kUp, surface);
}

void Kit::Sweep(Profile profile, Path path) {
    for (size_t segment = 0; segment + 1 < profile.size(); ++segment) {
        const auto vertex = [&](size_t k, const Station& station) {
            const float2 normal = KnotNormal(profile, k, segment);
            // The normal follows `facing`, not `spread`. At kOuterMitre a knot with out 5 is
            // placed at (5, 5), yet its normal still points along x, so the light on a straight
            // side does not bend towards the mitre.
            const float2 level = station.facing * normal.x;
            return Vertex{station.Place(profile[k].out, profile[k].y),
                          {level.x, normal.y, level.y},
                          profile[k].shade};
        };
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            Face(std::array{vertex(segment, path[i]), vertex(segment, path[i + 1]),
                            vertex(segment + 1, path[i + 1]), vertex(segment + 1, path[i])},
                 profile[segment].surface);
        }
    }
}

void Kit::Sweep(Profile profile, const Station& from, const Station& to) {
    Sweep(profile, std::array{from, to});
}

// The fan closes the outline with a straight line from the last knot to the first, and each knot
// must be in plain view of the first. `facing` has to be 1 or -1, as it is used as a unit normal.
void Kit::Cap(Profile profile, float z, float facing, Surface surface) {
    Outline outline;
    for (const Knot& knot : profile) outline.Add({{knot.out, knot.y, z}, {0, 0, facing}});
    Face(outline.vertices(), surface);
}

// `fromZ` must be the lower end, since its cap faces -z and the other faces +z.
void Kit::Extrude(Profile profile, float fromZ, float toZ) {
    Sweep(profile, SquareAt(fromZ), SquareAt(toZ));
    Cap(profile, fromZ, -1, profile[0].surface);
    Cap(profile, toZ, 1, profile[0].surface);
}

void Kit::Bar(float2 centre, float halfWidth, float fromY, float toY, Surface surface,
              bool topped) {
    constexpr std::array<float2, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const auto at = [&](int corner, float y) {
        const float2 point = centre + kCorners[corner % 4] * halfWidth;
        return float3(point.x, y, point.y);
    };
    for (int k = 0; k < 4; ++k) {
        // Stepping from the previous corner to corner k points out of the side between k and k +
        // 1: for k = 0 it is -z. The index k + 3 wraps round in `at`.
        const float3 outward = at(k, 0) - at(k + 3, 0);
        Flat({at(k, fromY), at(k + 1, fromY), at(k + 1, toY), at(k, toY)}, outward, surface);
    }
    if (topped) Flat({at(0, toY), at(1, toY), at(2, toY), at(3, toY)}, kUp, surface);
}

std::vector<ModuleMesh> Kit::TakeMeshes() {
    std::vector<ModuleMesh> meshes;
    for (Draft& draft : drafts_) meshes.push_back(std::move(draft.mesh));
    drafts_.clear();
    return meshes;
}

// A mesh belongs to one corner, stored as a single bit, so faces are sorted by the corner that the
// painted block has once turned. The count is an upper limit, as welding may add fewer. The
// reference holds only until another draft is added.
Kit::Draft& Kit::DraftWithRoomFor(size_t vertexCount) {
    const int ownCorner = block_ == Block::Upper ? 4 : 0;
    const int corner = 1 << ModuleMath::orientations[orientation_].cornerTransform1[ownCorner];
    const auto found = std::ranges::find_if(drafts_, [&](const Draft& draft) {
        return draft.mesh.corner == corner &&
               draft.mesh.verts.size() + vertexCount <= kMaxMeshVertices;
    });
    if (found != drafts_.end()) return *found;
    Draft& draft = drafts_.emplace_back();
    draft.mesh.material = material_;
    draft.mesh.materialType = type_;
    draft.mesh.corner = static_cast<uint8_t>(corner);
    return draft;
}

uint8_t Kit::Weld(Draft& draft, const Vertex& vertex, Surface surface) const {
    // Exactly eight bytes, to be compared as one integer. Vertices at one point stay apart if
    // their normal or uv differs, which is what keeps creases and changes of surface sharp.
    struct Packed {
        SbyteFloat3 position, normal;
        ByteFloat2 uv;
    };
    const Orientation& orientation = ModuleMath::orientations[orientation_];
    const float3 position = vertex.position / kCell;
    // A level face has no direction of its own; taking none lets its halves share their vertices.
    const float along =
        std::abs(vertex.normal.y) == 1 ? 0 : AlongFace(position + 0.5f, vertex.normal);
    // Position and normal are turned, but the uv comes from the octant's own frame, so it is the
    // same in each orientation.
    const Packed packed{orientation.MultiplyPoint(SbyteFloat3(position)),
                        orientation.MultiplyVector(SbyteFloat3(vertex.normal * 0.5f)),
                        ByteFloat2(SurfaceUv(surface, along, vertex.shade))};

    const auto bits = std::bit_cast<uint64_t>(packed);
    const auto found = std::ranges::find(draft.packedVertices, bits);
    // If nothing was found this is the old size, which is the index that the new vertex gets
    // below. packedVertices and the mesh's three lists must grow together.
    const auto index = static_cast<uint8_t>(found - draft.packedVertices.begin());
    if (found == draft.packedVertices.end()) {
        draft.packedVertices.push_back(bits);
        draft.mesh.verts.push_back(packed.position);
        draft.mesh.normals.push_back(packed.normal);
        draft.mesh.uvs.push_back(packed.uv);
    }
    return index;
}

}  // namespace Vellmark::Architecture
