#include "content/modules/plan.h"

#include <algorithm>

namespace Vellmark::Architecture {
namespace {

// Costs are per column. Of the cells on one level, the one with the cheapest plan settles first
// and its neighbours follow. So the cell that gives a style its reason has a deep discount, and in
// every other cell that style is a little dearer than the plain one.
constexpr int kBroadTerraceCost = -200;
constexpr int kHeldArchCost = -60;
constexpr int kHeldBracketsCost = -50;
constexpr int kClimbingLeanToCost = -20;
constexpr int kStraightRoofCost = -2;  // also a peak's, so that a lone block may have either
constexpr int kLawnCost = -1;
constexpr int kFollowerCost = 1;
constexpr int kNarrowTerraceCost = 8;  // more than the roofs beside it could gain by it
constexpr int kSharedRidgeCost = 1;    // houses of two colours would rather have a gable each

int CoverCost(const Plan& plan, int k) {
    switch (plan.covers[k]) {
        case Cover::Plain:
            return plan.shape.IsRoof(k) && plan.level[k] != plan.level[Previous(k)]
                       ? kStraightRoofCost
                       : 0;
        case Cover::Peak: return kStraightRoofCost;
        case Cover::LeanTo: return plan.Climbs(k) ? kClimbingLeanToCost : kFollowerCost;
        case Cover::Terrace:
            return plan.shape.IsBroadRoof() ? kBroadTerraceCost : kNarrowTerraceCost;
        case Cover::Lawn: return kLawnCost;
    }
    return 0;
}

int SupportCost(const Plan& plan, int k) {
    if (plan.supports[k] == Support::Stilts) return 0;
    if (!plan.IsHeld(k)) return kFollowerCost;
    return plan.supports[k] == Support::Arch ? kHeldArchCost : kHeldBracketsCost;
}

int RidgeCost(const Plan& plan, int side) {
    const Shape& shape = plan.shape;
    const bool twoHouses = shape.IsRoof(side) && shape.IsRoof(Next(side)) && !shape.oneRoof[side];
    return twoHouses && plan.level[side] ? kSharedRidgeCost : 0;
}

// A railing costs nothing, so the cell's position decides; but it would rather not end here.
int RailingCost(const Plan& plan) {
    return std::ranges::count(plan.railed, true) == 1 ? kFollowerCost : 0;
}

int PostCost(Post post) {
    return post == Post::None ? 0 : post == Post::Head ? -kFollowerCost : kFollowerCost;
}

// All that two cells must agree on across an upright side, as one of them sees it.
struct Joint {
    Cover first, second;
    Support support;
    bool level;
    bool railed;
    bool wallHere = false, wallBeyond = false;

    Joint FromBeyond() const {
        return {second, first, support, level, railed, wallBeyond, wallHere};
    }

    uint16_t Identifier() const {
        const int code = static_cast<int>(first) | static_cast<int>(second) << 3 |
                         static_cast<int>(support) << 6 | level << 8 | wallHere << 9 |
                         wallBeyond << 10 | railed << 11;
        return static_cast<uint16_t>(code == 0 ? SideProfile::kOpen : SideProfile::kSolid + code);
    }
};

Joint JointAt(const Plan& plan, int side) {
    const int roof = plan.shape.ColumnAt(side, Column::Top);
    const int overhang = plan.shape.ColumnAt(side, Column::Under);
    Joint joint{plan.covers[side], plan.covers[Next(side)], plan.supports[overhang],
                plan.level[side] && !plan.shape.oneRoof[side], plan.railed[side]};
    if (plan.covers[roof] == Cover::LeanTo && plan.level[side]) {
        // A lean-to is level only across its slope, between its upper half and its lower.
        joint.wallHere = plan.Climbs(roof);
        joint.wallBeyond = !joint.wallHere;
    } else if (plan.MindsWalls(side)) {
        joint.wallHere = plan.IsHeld(overhang);
        joint.wallBeyond = plan.heldBeyond[side];
    }
    return joint;
}

uint16_t LevelIdentifier(bool filled, bool post) {
    constexpr uint16_t kPost = SideProfile::kSolid + 1;
    return filled ? SideProfile::kSolid : post ? kPost : SideProfile::kOpen;
}

}  // namespace

Plan Plan::Turned(int orientation) const {
    Plan turned{.shape = shape.Turned(orientation), .post = post};
    for (int k = 0; k < 4; ++k) {
        const int column = ColumnBeforeTurn(orientation, k);
        const int side = SideBeforeTurn(orientation, k);
        turned.covers[k] = covers[column];
        turned.supports[k] = supports[column];
        turned.level[k] = level[side];
        turned.heldBeyond[k] = heldBeyond[side];
        turned.railed[k] = railed[side];
    }
    return turned;
}

bool Plan::MindsWalls(int side) const {
    const int overhang = shape.ColumnAt(side, Column::Under);
    const Column other = shape.columns[overhang == side ? Next(side) : side];
    return (supports[overhang] == Support::Arch && other == Column::Open) ||
           (supports[overhang] == Support::Brackets && other == Column::Under);
}

int Plan::Cost() const {
    int cost = PostCost(post) + RailingCost(*this);
    for (int k = 0; k < 4; ++k) {
        cost += CoverCost(*this, k) + SupportCost(*this, k) + RidgeCost(*this, k);
    }
    return cost;
}

SideProfile Plan::Sides() const {
    SideProfile sides;
    for (int side = 0; side < 4; ++side) {
        if (shape.columns[side] == Column::Solid && shape.columns[Next(side)] == Column::Solid) {
            sides.Set(side, SideProfile::kSolid, SideProfile::kSolid);
        } else {
            const Joint joint = JointAt(*this, side);
            sides.Set(side, joint.Identifier(), joint.FromBeyond().Identifier());
        }
    }
    const int solid = shape.Count(Column::Solid);
    sides.v4 = LevelIdentifier(solid + shape.Count(Column::Top) == 4,
                               post == Post::Head || post == Post::Shaft);
    sides.v5 = LevelIdentifier(solid + shape.Count(Column::Under) == 4,
                               post == Post::Foot || post == Post::Shaft);
    return sides;
}

}  // namespace Vellmark::Architecture
