/*
 * Builds a grid of sixteen vertices and fills up to nine cells of it. MakeLines works out each
 * axis alone, as four positions with their texture coordinates. Overlaps and the progress cut then
 * move lines and hide bands, and a cell is drawn only if both its row and its column are shown.
 */
#include "ui/corner_image.h"

#include <algorithm>
#include <array>

namespace {

// The two triangles of each cell, in rows from the bottom. Vertex 4 * row + column is where those
// lines cross, and a corner cell's diagonal runs from its outer corner to its inner one.
constexpr int kCellTriangles[3][3][6] = {
    {{1, 0, 5, 5, 0, 4}, {2, 1, 6, 6, 1, 5}, {2, 6, 3, 3, 6, 7}},
    {{5, 4, 9, 9, 4, 8}, {5, 9, 10, 10, 6, 5}, {7, 6, 11, 11, 6, 10}},
    {{8, 12, 9, 9, 12, 13}, {10, 9, 14, 14, 9, 13}, {11, 10, 15, 15, 10, 14}}};

// The four lines that cut the image along one axis, and the three bands between them.
struct Lines {
    std::array<float, 4> at, uv;
    std::array<bool, 3> shown;

    float UvAt(int band, float position) const {
        const float span = at[band + 1] - at[band];
        return Lerp(uv[band], uv[band + 1], span == 0 ? 0 : Clamp01((position - at[band]) / span));
    }

    // Where the corners would overlap they meet instead, and the middle band goes.
    void ResolveOverlap() {
        if (at[2] >= at[1]) return;
        const bool low = shown[0], high = shown[2];
        shown[1] = false;
        if (!low && !high) return;
        // With both corners, lines at -2, 8, 2 and 12 meet at 5. A lone corner is cut at the
        // rectangle's far edge.
        const float meeting = low && high ? (at[1] + at[2]) / 2 : low ? at[2] : at[1];
        // Worked out before the lines move, since UvAt reads their old positions.
        uv[1] = uv[2] = UvAt(low ? 0 : 2, meeting);
        at[1] = at[2] = meeting;
    }

    // With lines at -2, 8, 92 and 102, a cut at 50 falls in the middle band: the last two lines go
    // to 50 and the last band is hidden.
    void CutOffAt(float position) {
        int band = 0;
        while (band < 3 && position >= at[band + 1]) ++band;
        if (band == 3) return;
        std::fill(uv.begin() + band + 1, uv.end(), UvAt(band, position));
        std::fill(at.begin() + band + 1, at.end(), position);
        std::fill(shown.begin() + band + 1, shown.end(), false);
    }
};

Lines MakeLines(const CornerImage& image, int axis, bool low, bool high) {
    const SpritePtr& sprite = image.sprite();
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    const float size = sprite ? image.innerSize : 0;
    // The share of the corner piece outside the rectangle. With a size of 10 and a border of one
    // fifth, 2 lie outside and 8 inside.
    const float share = sprite ? sprite->border[2 + axis] / sprite->rect.size()[axis] : 0;
    const float outside = size * share, inside = size * (1 - share);

    const Rect rect = image.rectTransform().rect();
    const float min = rect.min()[axis], max = rect.max()[axis];
    // The texture coordinate falls on the low side, which mirrors the corner, and is constant over
    // the middle. A side without a corner has both its lines at the rectangle's edge.
    Lines lines{{low ? min - outside : min, low ? min + inside : min, high ? max - inside : max,
                 high ? max + outside : max},
                {uv.max()[axis], uv.min()[axis], uv.min()[axis], uv.max()[axis]},
                {low, true, high}};
    lines.ResolveOverlap();
    return lines;
}

}  // namespace

void CornerImage::OnPopulateMesh(VertexStream& stream) {
    if (_progress == 0) return;
    Lines columns = MakeLines(*this, 0, left, right);
    const Lines rows = MakeLines(*this, 1, bottom, top);
    // A full image skips the cut, which is measured on the rectangle and would take off the right
    // border outside it.
    if (_progress < 1) {
        const Rect rect = rectTransform().rect();
        columns.CutOffAt(rect.x + rect.width * Clamp01(_progress));
    }

    // The triangle table counts from zero, so these must be the first vertices in the stream.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            stream.vertices.push_back({.position = {columns.at[column], rows.at[row], 0},
                                       .color = ToColor32(color()),
                                       .uv0 = {columns.uv[column], rows.uv[row]}});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool leftOut = row == 1 && column == 1 && !center;
            if (!rows.shown[row] || !columns.shown[column] || leftOut) continue;
            std::ranges::copy(kCellTriangles[row][column], std::back_inserter(stream.triangles));
        }
    }
}
