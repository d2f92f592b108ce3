// The geometry kit: profiles swept along paths, and flat faces. Everything is given in an octant's
// frame ("octant.h") and in the units of "measures.h".
#pragma once

#include <span>
#include <vector>

#include "content/modules/measures.h"
#include "content/surfaces.h"
#include "modules/module_library.h"

namespace Vellmark::Architecture {

// A point of a cross-section. Knots run over the top and down the front, so that the open air is
// always on their left.
struct Knot {
    float out = 0;
    float y = 0;
    Surface surface = Surface::Plaster;  // from here to the next knot
    Shade shade = Shade::None;
    bool smooth = false;  // the light runs round it without a crease
};

using Profile = std::span<const Knot>;

// A place where a swept profile stands: its knots are at `origin + out * spread`, in x and z.
struct Station {
    float2 origin;
    float2 spread{1, 0};
    float2 facing{1, 0};

    float3 Place(float out, float y) const {
        return {origin.x + out * spread.x, y, origin.y + out * spread.y};
    }
};

using Path = std::span<const Station>;

constexpr Station SquareAt(float z) {
    return {{0, z}};
}

inline constexpr Station kSeam = SquareAt(-kHalf);
inline constexpr Station kCentre = SquareAt(0);
inline constexpr Station kOuterMitre{{0, 0}, {1, 1}};
inline constexpr Station kInnerMitre{{0, 0}, {1, -1}};

// Which of the own column's two blocks colours a face.
enum class Block : uint8_t { Lower, Upper };

// Collects the faces of one module or decor as library meshes. It welds equal vertices, drops
// triangles without area and winds the rest by their normals.
class Kit {
public:
    struct Vertex {
        float3 position;
        float3 normal;
        Shade shade = Shade::None;
    };

    explicit Kit(MaterialPtr material, MaterialType type = MaterialType::None);

    // What follows goes into the octant of that orientation.
    void Turn(int orientation) { orientation_ = orientation; }
    // Of the two octants that share a column, or a joint at the centre, exactly one is mirrored.
    bool mirrored() const;
    void PaintAs(Block block) { block_ = block; }

    // Fans out from the first vertex.
    void Face(std::span<const Vertex> vertices, Surface surface);
    // The same for a flat face; `outward` only says which side is the front.
    void Flat(std::initializer_list<float3> corners, float3 outward, Surface surface,
              Shade shade = Shade::None);
    // The octant's share of a level floor (or, facing down, a ceiling) over the own column.
    void Floor(float y, Surface surface);
    void Ceiling(float y, Surface surface);

    void Sweep(Profile profile, Path path);
    void Sweep(Profile profile, const Station& from, const Station& to);
    // Closes a profile in the plane at `z`, facing +z or -z. It fans out from the first knot.
    void Cap(Profile profile, float z, float facing, Surface surface);
    // A closed piece: the profile from `fromZ` to `toZ`, with both its caps.
    void Extrude(Profile profile, float fromZ, float toZ);
    // An upright square bar without a bottom, and with a top only if `topped`.
    void Bar(float2 centre, float halfWidth, float fromY, float toY, Surface surface, bool topped);

    std::vector<ModuleMesh> TakeMeshes();

private:
    struct Draft {
        ModuleMesh mesh;
        std::vector<uint64_t> packedVertices;
    };

    Draft& DraftWithRoomFor(size_t vertexCount);
    uint8_t Weld(Draft& draft, const Vertex& vertex, Surface surface) const;

    MaterialPtr material_;
    MaterialType type_;
    int orientation_ = 0;
    Block block_ = Block::Lower;
    std::vector<Draft> drafts_;
};

}  // namespace Vellmark::Architecture
