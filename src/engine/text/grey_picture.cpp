#include "engine/text/grey_picture.h"

#include <cmath>

namespace {

constexpr float kFar = 1e8f;

// Replaces each value of a line by the least of (another value + the squared distance to it). The
// least lies on the lower envelope of one parabola for each value, which one sweep finds.
void SpreadAlong(float* line, int count, int stride) {
    struct Parabola {
        float apex, height, lowestFrom;
    };
    std::vector<Parabola> envelope;
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), line[i * stride], -kFar};
        if (next.height >= kFar) continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            const float rise = (next.height - last.height) / (next.apex - last.apex);
            next.lowestFrom = (rise + next.apex + last.apex) / 2;
            if (next.lowestFrom > last.lowestFrom) break;
        }
        envelope.push_back(next);
    }
    if (envelope.empty()) return;

    size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i);
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].lowestFrom < x) ++lowest;
        const float offset = x - envelope[lowest].apex;
        line[i * stride] = envelope[lowest].height + offset * offset;
    }
}

// From each pixel to the shape, or to what lies outside it. A partly covered pixel tells how far
// from its centre the edge is.
std::vector<float> SquaredDistances(const GreyPicture& coverage, bool toShape) {
    std::vector<float> distances;
    distances.reserve(coverage.values.size());
    for (const uint8_t value : coverage.values) {
        const float covered = static_cast<float>(toShape ? value : 255 - value) / 255;
        const float gap = std::max(0.5f - covered, 0.0f);
        distances.push_back(covered == 0 ? kFar : gap * gap);
    }
    const int2 size = coverage.size;
    for (int x = 0; x < size.x; ++x) SpreadAlong(&distances[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y) SpreadAlong(&distances[y * size.x], size.x, 1);
    return distances;
}

}  // namespace

GreyPicture HalfSizeDistanceField(const GreyPicture& coverage, float texelsPerUnit) {
    const std::vector<float> toShape = SquaredDistances(coverage, true);
    const std::vector<float> toOutside = SquaredDistances(coverage, false);
    const auto depthAt = [&](int x, int y) {
        const int index = y * coverage.size.x + x;
        return std::sqrt(toOutside[index]) - std::sqrt(toShape[index]);
    };

    GreyPicture field(coverage.size / 2);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float sum = depthAt(2 * x, 2 * y) + depthAt(2 * x + 1, 2 * y) +
                              depthAt(2 * x, 2 * y + 1) + depthAt(2 * x + 1, 2 * y + 1);
            const float texels = sum / 4 / 2;
            field.at(x, y) = RoundToInt(255 * Clamp01(0.5f + texels / texelsPerUnit));
        }
    }
    return field;
}
