/*
 * Builds three small untinted white meshes with Figure, in thousandths of a unit and centred near
 * the origin. The chip is made of separate flat faces, while the ball and the feather are smooth
 * lofts.
 */
#include "content/life/particle_meshes.h"

#include <array>

#include "content/life/figure.h"

namespace Vellmark::Life {

MeshPtr MakeChip() {
    // A brick that tapers, with its corners numbered by their bits: x, y, z.
    const auto corner = [](int index) {
        // Corner 5 has the bits for x and z set, which gives (280, -240, 500); the end at -z is
        // wider, at 420.
        const float3 sign(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
        return sign * float3(sign.z > 0 ? 280 : 420, 240, 500);
    };
    // The corners of a face run clockwise seen from outside, as AddFan expects. As a fan of its
    // own, each face keeps hard edges.
    constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2},
                                  {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
    Figure chip;
    for (const auto& [a, b, c, d] : kFaces) {
        chip.AddFan(corner(a), std::array{corner(b), corner(c), corner(d)}, kWhite, kWhite);
    }
    return chip.Finish();
}

MeshPtr MakeBall(int sides) {
    Figure ball;
    ball.AddBall(float3(0), float3(500), kWhite, sides);
    return ball.Finish();
}

MeshPtr MakeFeather() {
    Figure feather;
    // Thin and broad, with both ends bent upwards.
    feather.AddLoft(Figure::Axis::Z, 4,
                    {{{0, 90, -550}, {0, 0}},
                     {{0, 30, -350}, {30, 20}},
                     {{0, 0, -200}, {140, 20}},
                     {{0, 0, 120}, {180, 20}},
                     {{0, 70, 380}, {110, 15}},
                     {{0, 150, 520}, {0, 0}}});
    return feather.Finish();
}

}  // namespace Vellmark::Life
