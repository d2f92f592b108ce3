#include "content/surface_textures.h"

#include "engine/gfx/texture.h"

namespace Vellmark {
namespace {

constexpr int kPatternSize = 512;
constexpr int kWaveSize = 256;
constexpr Sampling kRepeating{Sampling::Mipmapped, Sampling::Repeat};

using glm::smoothstep;

// From -1 to 1, the same for the same cell of a lattice that repeats after `period`.
float Scatter(int2 cell, int2 period, uint32_t seed) {
    const int2 wrapped = (cell + period) % period;
    const size_t hash = std::hash<int3>()({wrapped, seed});
    return static_cast<float>(hash & 0xFFFF) / 0x8000 - 1;
}

// From -1 to 1, with `cells` features across the picture.
float Noise(float2 uv, int cells, uint32_t seed) {
    const float2 at = uv * static_cast<float>(cells);
    const int2 cell(at);
    const float2 t = smoothstep(0.0f, 1.0f, at - float2(cell));
    const auto value = [&](int x, int y) { return Scatter(cell + int2(x, y), int2(cells), seed); };
    return Lerp(Lerp(value(0, 0), value(1, 0), t.x), Lerp(value(0, 1), value(1, 1), t.x), t.y);
}

// Trowelled plaster; stronger and finer, it is also grass, leaves and sand.
float Mottle(float2 uv) {
    return 0.2f * Noise(uv, 5, 1) + 0.14f * Noise(uv, 13, 2) + 0.1f * Noise(uv, 37, 3) +
           0.1f * Noise(uv, 110, 4);
}

// Courses of scalloped tiles, each shaded by the course above. A whole number of tiles spans the
// picture, so it can be joined to its own mirror image.
float RoofTiles(float2 uv) {
    constexpr int2 kTiles{9, 12};
    constexpr float kScallop = 0.32f;  // how far a tile's corners are cut back
    const float height = uv.y * kTiles.y;

    // The tile of a course that lies at this column, and how far the point is above its lower edge.
    const auto tileOf = [&](int course) {
        const float across = uv.x * kTiles.x + (course % 2 != 0 ? 0.5f : 0);
        const float side = 2 * glm::fract(across) - 1;
        const float rise = height - course - kScallop * side * side * std::abs(side);
        return std::tuple(int2(across, course), side, rise);
    };
    const int course = static_cast<int>(height);
    const int onTop = std::get<2>(tileOf(course)) >= 0 ? course : course - 1;
    const auto [tile, side, rise] = tileOf(onTop);
    const float belowNext = -std::get<2>(tileOf(onTop + 1));

    const float lip = 0.14f * (1 - smoothstep(0.0f, 0.3f, rise));
    const float shadow = 0.4f * (1 - smoothstep(0.04f, 0.42f, belowNext));
    const float joint = 0.16f * smoothstep(0.72f, 1.0f, std::abs(side));
    return 0.1f + 0.13f * Scatter(tile, kTiles, 5) + lip - shadow - joint;
}

// A stone's tone from the distance to its joint: dark in the joint, eased at the edge.
float SetStone(float tone, float toJoint, float jointWidth) {
    return Lerp(-0.34f, 0.06f + tone, smoothstep(0.3f * jointWidth, 1.5f * jointWidth, toJoint));
}

// Ashlar in running bond, its upright joints a little out of step.
float Masonry(float2 uv) {
    constexpr int2 kStones{4, 7};
    const float height = uv.y * kStones.y;
    const int course = static_cast<int>(height);
    // Nothing sways at the picture's edges, where it meets its mirror image.
    const float sway = 0.22f * std::sin(uv.x * 2 * kPi) * Scatter({0, course}, kStones, 6);
    const float across = uv.x * kStones.x + sway + (course % 2 != 0 ? 0.5f : 0);
    const float2 within = glm::fract(float2(across, height));
    const float2 toEdge = glm::min(within, 1.0f - within) / float2(kStones);
    const float toJoint = 0.028f - glm::length(glm::max(0.028f - toEdge, 0.0f));
    const float tone = 0.17f * Scatter(int2(across, course), kStones, 7) + 0.1f * (within.y - 0.5f);
    return SetStone(tone + 0.05f * Noise(uv, 40, 8), toJoint, 0.008f);
}

// Flagstones without a direction, since they must suit every bend of the grid.
float Cobbles(float2 uv) {
    constexpr int2 kStones{15, 15};
    const float2 at = uv * float2(kStones);
    float nearest = 9, second = 9, tone = 0;
    for (int i = 0; i < 9; ++i) {
        const int2 cell = int2(at) + int2(i % 3 - 1, i / 3 - 1);
        const float2 shift{Scatter(cell, kStones, 9), Scatter(cell, kStones, 10)};
        const float distance = glm::distance(at, float2(cell) + 0.5f + 0.34f * shift);
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            tone = 0.17f * Scatter(cell, kStones, 11);
        }
    }
    return SetStone(tone - 0.1f * nearest * nearest, second - nearest, 0.1f);
}

// Waves of many lengths that run every way.
class Swell {
public:
    Swell() {
        for (int i = 0; i < kCount; ++i) {
            const float heading = kGoldenAngle * static_cast<float>(i);
            const float crests = kFewestCrests * std::exp2(kOctaves * i / kCount);
            const float2 whole = glm::round(crests * float2(std::cos(heading), std::sin(heading)));
            waves_[i] = float3(whole, Scatter({i, 0}, {kCount, 1}, 12)) * (2 * kPi);
        }
    }

    // The water's slope along x and z, and the same a quarter of a period later.
    float4 SlopesAt(float2 uv) const {
        float4 sum;
        for (const float3& wave : waves_) {
            const float phase = glm::dot(wave, float3(uv, 1));
            const float2 heading = glm::normalize(float2(wave));
            sum += float4(heading * std::sin(phase), heading * std::cos(phase));
        }
        return sum * (0.34f / std::sqrt(static_cast<float>(kCount)));
    }

private:
    static constexpr int kCount = 40;
    static constexpr float kFewestCrests = 7;
    static constexpr float kOctaves = 2.8f;
    static constexpr float kGoldenAngle = 2.39996f;

    std::array<float3, kCount> waves_;
};

// `paint` gives four values about zero for a position from 0 to 1.
template <class Paint>
Picture PaintSquare(int size, Paint paint) {
    Picture picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            picture.at(x, y) = ToColor32(paint((float2(x, y) + 0.5f) / float2(size)) + 0.5f);
        }
    }
    return picture;
}

}  // namespace

TexturePtr MakePatternTexture() {
    static const Picture patterns = PaintSquare(kPatternSize, [](float2 uv) {
        return float4(Mottle(uv), RoofTiles(uv), Masonry(uv), Cobbles(uv));
    });
    return std::make_shared<Texture>(patterns, kRepeating);
}

TexturePtr MakeWaveTexture() {
    static const Picture waves =
        PaintSquare(kWaveSize, [swell = Swell()](float2 uv) { return swell.SlopesAt(uv); });
    return std::make_shared<Texture>(waves, kRepeating);
}

}  // namespace Vellmark
