// Widgets that place their active children. The children's anchors and positions are theirs to set.
#pragma once

#include "engine/widgets/widget.h"

// A row from the left or a column from the top. Set the fields before it is first shown.
class StackLayout final : public Widget {
public:
    enum Direction { Row, Column };

    Direction direction = Column;
    float spacing = 0;
    float2 padding;            // on each side
    float alignment = 0.5f;    // of the children together: 0 at the start, 1 at the end
    bool stretches = false;    // children fill it crosswise; otherwise they are centred
    bool fitsContent = false;  // it is as long as its children

    void Arrange() override;
};

// Makes a child of a StackLayout take an equal share of the room that the others leave.
class Flexible final : public Component {};

// Equal cells in as many columns as fit, centred, filled in reading order. It takes the height of
// its rows.
class GridLayout final : public Widget {
public:
    float2 cellSize{100};
    float2 spacing;
    float2 padding;

    void Arrange() override;
};
