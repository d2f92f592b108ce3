// A kit for modelling small rounded things, in thousandths of a unit. "world/animal.glsl" reads
// what it writes.
#pragma once

#include <span>
#include <vector>

#include "engine/gfx/mesh.h"

namespace Vellmark::Life {

// How the shader swings a wing about an axis that runs with z. The default is not at all.
struct Wingbeat {
    float degrees = 0;  // to either side
    float perSecond = 0;
    float resting = 0;  // about the share of the time in which it holds still
    float2 shoulder;    // where the right wing's axis lies
};

class Figure {
public:
    enum class Axis { X, Y, Z };

    // An ellipse across a loft's axis. Radii of 0 close an end.
    struct Ring {
        float3 center;
        float2 radii;  // the second is upright, or along z in an upright loft
        Color color = kWhite;
        Color underside = color;
    };

    // These two apply to the parts that are added next. The matrix may mirror.
    float4x4 placement{1};
    Wingbeat beat;

    // A colour's alpha says how far it resists the animal's tint.
    void AddLoft(Axis axis, int sides, const std::vector<Ring>& rings);
    void AddBall(float3 center, float3 radii, Color color, int sides);
    // A flat fan from `root` to an open outline that runs clockwise, seen from the front.
    void AddFan(float3 root, std::span<const float3> outline, Color rootColor, Color color);
    // The band between such an outline and a wider one.
    void AddBand(std::span<const float3> inner, std::span<const float3> outer, Color color);

    // Each part is shaded smoothly in itself.
    MeshPtr Finish();

private:
    int AddVertex(float3 position, Color color);
    void AddTriangle(int a, int b, int c, bool reversed = false);

    MeshData mesh_;
};

// Takes a right-hand part to the side of that sign.
inline float4x4 OnSide(float side) {
    return Trs(float3(0), quaternion(), {side, 1, 1});
}

}  // namespace Vellmark::Life
