// Which plans there are. The solver never backtracks, so no rule here may corner it: a choice
// either spreads as one style that the plain one can always replace, or only rules others out.
#include <algorithm>

#include "content/modules/plan.h"

namespace Vellmark::Architecture {
namespace {

// Adds, for each plan so far, a copy with each of the options in the chosen field.
template <class Option, class Field>
void Vary(std::vector<Plan>& plans, Field field, std::initializer_list<Option> options) {
    const size_t count = plans.size();
    for (const Option option : options) {
        for (size_t i = 0; i < count; ++i) {
            Plan plan = plans[i];
            field(plan) = option;
            plans.push_back(plan);
        }
    }
}

void KeepWhereAllFour(std::vector<Plan>& plans, bool (*rule)(const Plan&, int)) {
    std::erase_if(plans, [rule](const Plan& plan) {
        return !(rule(plan, 0) && rule(plan, 1) && rule(plan, 2) && rule(plan, 3));
    });
}

// One of the two columns next to another, and the side between them.
struct Neighbour {
    Column column;
    Cover cover;
    bool level;
    bool oneRoof;
};

std::array<Neighbour, 2> NeighboursOf(const Plan& plan, int k) {
    const auto at = [&](int column, int side) {
        return Neighbour{plan.shape.columns[column], plan.covers[column], plan.level[side],
                         plan.shape.oneRoof[side]};
    };
    return {at(Next(k), k), at(Previous(k), Previous(k))};
}

// Ridges cross only where a house of one colour branches: a gable never adds a valley.
bool PitchedRoofFits(const Neighbour& a, const Neighbour& b) {
    const auto fits = [](const Neighbour& n) { return !(n.level && n.column == Column::Under); };
    return fits(a) && fits(b) && (!a.level || !b.level || (a.oneRoof && b.oneRoof));
}

bool LeanToFits(const Neighbour& a, const Neighbour& b, bool climbs) {
    const auto fits = [climbs](const Neighbour& n) {
        switch (n.column) {
            case Column::Top: return n.level && n.cover == Cover::LeanTo;
            case Column::Solid: return !n.level;
            case Column::Under: return !n.level && !climbs;
            case Column::Open: return n.level || !climbs;
        }
        return false;
    };
    const bool valley = !climbs && a.level && b.level;
    return fits(a) && fits(b) && (!valley || (a.column == Column::Top && b.column == Column::Top));
}

bool RoofFits(const Plan& plan, int k) {
    if (!plan.shape.IsRoof(k)) return true;
    if (plan.shape.IsBroadRoof() && plan.covers[k] != plan.covers[0]) return false;
    const auto [a, b] = NeighboursOf(plan, k);
    switch (plan.covers[k]) {
        case Cover::Peak: return !a.level && !b.level && !HasLower(a.column) && !HasLower(b.column);
        case Cover::LeanTo:
            return plan.shape.Count(Column::Top) < 4 && LeanToFits(a, b, plan.Climbs(k));
        case Cover::Terrace: return a.level == a.oneRoof && b.level == b.oneRoof;
        default: return PitchedRoofFits(a, b);
    }
}

bool GardenFits(const Plan& plan, int k) {
    if (plan.covers[k] != Cover::Lawn) return true;
    return std::ranges::all_of(NeighboursOf(plan, k), [](const Neighbour& n) {
        return n.column == Column::Solid || n.cover == Cover::Lawn;
    });
}

bool SupportFits(const Plan& plan, int k) {
    const auto& columns = plan.shape.columns;
    const bool joined = columns[k] == Column::Under && columns[Next(k)] == Column::Under;
    if (joined && plan.supports[k] != plan.supports[Next(k)]) return false;
    if (!plan.MindsWalls(k)) return !plan.heldBeyond[k];
    return plan.heldBeyond[k] || plan.IsHeld(plan.shape.ColumnAt(k, Column::Under));
}

void VaryTops(std::vector<Plan>& plans, const Shape& shape) {
    for (int k = 0; k < 4; ++k) {
        const auto cover = [k](Plan& plan) -> Cover& { return plan.covers[k]; };
        const auto level = [k](Plan& plan) -> bool& { return plan.level[k]; };
        if (shape.IsPavement(k)) Vary(plans, cover, {Cover::Lawn});
        if (shape.IsRoof(k)) Vary(plans, cover, {Cover::Peak, Cover::LeanTo, Cover::Terrace});
        if ((shape.IsRoof(k) || shape.IsRoof(Next(k))) && !shape.oneRoof[k]) {
            Vary(plans, level, {true});
        }
    }
    KeepWhereAllFour(plans, RoofFits);
    KeepWhereAllFour(plans, GardenFits);
}

void VarySupports(std::vector<Plan>& plans, const Shape& shape) {
    for (int k = 0; k < 4; ++k) {
        const auto support = [k](Plan& plan) -> Support& { return plan.supports[k]; };
        const auto heldBeyond = [k](Plan& plan) -> bool& { return plan.heldBeyond[k]; };
        if (shape.columns[k] == Column::Under) {
            Vary(plans, support, {Support::Brackets, Support::Arch});
        }
        if (shape.columns[shape.ColumnAt(k, Column::Under)] == Column::Under)
            Vary(plans, heldBeyond, {true});
    }
    KeepWhereAllFour(plans, SupportFits);
}

// A railing ends only at a corner or a house, so a straight stretch of quay has one or has none.
bool RailingFits(const Plan& plan, int side) {
    const int opposite = Next(Next(side));
    const bool straight = plan.shape.IsBrink(side) && plan.shape.IsBrink(opposite);
    return !straight || plan.railed[side] == plan.railed[opposite];
}

void VaryRailings(std::vector<Plan>& plans, const Shape& shape) {
    const bool neck = shape.IsBrink(0) && shape.IsBrink(1) && shape.IsBrink(2);
    if (neck) return;
    for (int k = 0; k < 4; ++k) {
        const auto railed = [k](Plan& plan) -> bool& { return plan.railed[k]; };
        if (shape.IsBrink(k)) Vary(plans, railed, {true});
    }
    KeepWhereAllFour(plans, RailingFits);
}

// A post hangs only from a cell with an empty lower ring, so all the way down it meets no wall.
Post PostFor(const Shape& shape) {
    const int open = shape.Count(Column::Open);
    if (open == 4) return Post::Shaft;
    if (open + shape.Count(Column::Top) == 4) return Post::Foot;
    if (open > 0 && open + shape.Count(Column::Under) == 4) return Post::Head;
    return Post::None;
}

bool PostFits(const Plan& plan, int k) {
    return plan.post == Post::None || (plan.supports[k] == Support::Stilts && !plan.railed[k]);
}

void VaryPost(std::vector<Plan>& plans, const Shape& shape) {
    if (PostFor(shape) == Post::None) return;
    Vary(plans, [](Plan& plan) -> Post& { return plan.post; }, {PostFor(shape)});
    KeepWhereAllFour(plans, PostFits);
}

}  // namespace

std::vector<Plan> PlansFor(const Shape& shape) {
    std::vector<Plan> plans{Plan{.shape = shape, .level = shape.oneRoof}};
    VaryTops(plans, shape);
    VarySupports(plans, shape);
    VaryRailings(plans, shape);
    VaryPost(plans, shape);
    return plans;
}

}  // namespace Vellmark::Architecture
