// The ways in which a shape can be built. Each plan becomes one module, and the solver chooses
// among them by their costs and by what they show their neighbours.
#pragma once

#include "content/modules/shape.h"
#include "modules/oriented_module.h"

namespace Vellmark::Architecture {

// What lies on a block's top. All the cells round the block agree on it.
enum class Cover : uint8_t {
    Plain,  // a pitched roof, or paving
    Peak,   // a lone block's roof, sloping to every side
    LeanTo,
    Terrace,
    Lawn,
};

// What carries an overhang. All of one overhang agrees on it.
enum class Support : uint8_t {
    Stilts,  // brackets on the walls beside it, and posts wherever they find room
    Brackets,
    Arch,
};

// The piece of a post that stands in the middle of the cell.
enum class Post : uint8_t { None, Head, Shaft, Foot };

struct Plan {
    Shape shape;
    std::array<Cover, 4> covers{};      // by column
    std::array<Support, 4> supports{};  // by column
    // By side: the roof keeps its height on the way there, to end in a gable, run into a wall or
    // join the next roof. Otherwise it slopes.
    std::array<bool, 4> level{};
    // By side: the cell beyond has a wall for the overhang to rest on.
    std::array<bool, 4> heldBeyond{};
    std::array<bool, 4> railed{};  // by side
    Post post = Post::None;

    // As a cell shows it when its module stands in that orientation.
    Plan Turned(int orientation) const;

    // Whether a lean-to on column k is in its upper half here, which climbs to the wall.
    bool Climbs(int k) const { return shape.Borders(k, Column::Solid); }
    // Whether an overhang on column k has a wall in this cell to rest on.
    bool IsHeld(int k) const {
        return shape.Borders(k, Column::Solid) || shape.Borders(k, Column::Top);
    }
    // Whether at least one of the two cells on that side must hold the overhang. An arch asks that
    // all along its open edge; brackets ask it at every joint between the blocks they carry.
    bool MindsWalls(int side) const;

    int Cost() const;
    SideProfile Sides() const;
};

// The plain plan comes first: it has no connectors, and so fits every plain neighbour.
std::vector<Plan> PlansFor(const Shape& shape);

}  // namespace Vellmark::Architecture
