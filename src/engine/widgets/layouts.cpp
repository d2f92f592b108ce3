/*
 * Places a node's active children in a stack or a grid, by cell corners measured right and down
 * from the upper left. The stack adds up the fixed lengths first, then shares or aligns what is
 * left; the grid derives its columns from its width and its height from its rows.
 */
#include "engine/widgets/layouts.h"

#include <algorithm>

namespace {

std::vector<RectTransform*> ActiveChildren(const Node& parent) {
    std::vector<RectTransform*> children;
    for (const Node& child : parent.children()) {
        if (child.activeSelf()) child.Collect(children);
    }
    return children;
}

bool IsFlexible(const RectTransform* child) {
    return child->node().TryGet<Flexible>() != nullptr;
}

// `corner` is the cell's upper left, measured right and down from its parent's.
void PutInCell(RectTransform& child, float2 corner, float2 size) {
    // With both anchors on one point the size delta is the whole size. The y axis points up, so a
    // 100 by 40 child with a centred pivot and its corner at (10, 20) goes to (60, -40).
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const float2 pivot = child.pivot();
    child.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

}  // namespace

void StackLayout::Arrange() {
    const std::vector<RectTransform*> children = ActiveChildren(node());
    const int along = direction == Row ? 0 : 1, across = 1 - along;

    float taken = spacing * std::max(static_cast<float>(children.size()) - 1, 0.0f);
    for (const RectTransform* child : children) {
        if (!IsFlexible(child)) taken += child->size()[along];
    }
    // Has to come before the size is read below, so that the room reflects the new length.
    if (fitsContent) rectTransform().SetExtent(along, taken + 2 * padding[along]);

    const float2 room = rectTransform().size() - 2.0f * padding;
    // With a room of 300 and 180 taken, two flexible children get 60 each; with none, an alignment
    // of 0.5 starts the row at 60. If the children are too long this is negative, and they stick
    // out according to the alignment.
    const float spare = room[along] - taken;
    const auto flexibleCount = static_cast<float>(std::ranges::count_if(children, IsFlexible));
    float2 corner;
    corner[along] = flexibleCount > 0 ? 0 : spare * alignment;
    for (RectTransform* child : children) {
        float2 size = child->size();
        if (IsFlexible(child)) size[along] = std::max(spare, 0.0f) / flexibleCount;
        if (stretches) size[across] = room[across];
        corner[across] = (room[across] - size[across]) / 2;
        PutInCell(*child, padding + corner, size);
        corner[along] += size[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const float width = rectTransform().size().x;
    const float2 pitch = cellSize + spacing;
    // The last column needs no gap after it, hence the added spacing. A width of 320 with padding
    // 10, spacing 10 and cells of 90 gives 310 / 100, so 3 columns, starting at 15.
    const int columns =
        std::max(1, static_cast<int>((width - 2 * padding.x + spacing.x) / pitch.x));
    const float2 first((width - pitch.x * static_cast<float>(columns) + spacing.x) / 2, padding.y);

    int count = 0;
    for (RectTransform* child : ActiveChildren(node())) {
        PutInCell(*child, first + pitch * float2(count % columns, count / columns), cellSize);
        ++count;
    }
    // Rounds up: 7 children in 3 columns make 3 rows. Without children the height is the padding
    // alone.
    const int rows = (count + columns - 1) / columns;
    const float height = std::max(pitch.y * static_cast<float>(rows) - spacing.y, 0.0f);
    rectTransform().SetExtent(1, height + 2 * padding.y);
}
