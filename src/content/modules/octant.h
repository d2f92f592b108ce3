// Every part of a building is written once, for one eighth of a cell's ground plan, and the eight
// orientations carry it round the cell. Seen from above, with the cell's centre at the origin:
//
//     z
//     |  beside | across
//     |  -------+-------
//     |   own   > ahead        the octant's wall is the plane x = 0, from the seam at z = -127
//     +------------------ x    to the centre; it faces +x
#pragma once

#include "content/modules/plan.h"

namespace Vellmark::Architecture {

class Octant {
public:
    // The four mirrored orientations.
    static constexpr int kMirrorZ = 4, kMirrorDiagonal = 5, kMirrorX = 6, kSwapAxes = 7;

    // The eighth of the plan onto which that orientation carries the picture above.
    Octant(const Plan& plan, int orientation);

    Stratum stratum() const { return plan_.shape.stratum; }
    Column own() const { return plan_.shape.columns[0]; }
    Column ahead() const { return plan_.shape.columns[1]; }
    Column across() const { return plan_.shape.columns[2]; }
    Column beside() const { return plan_.shape.columns[3]; }

    bool isRoof() const { return plan_.shape.IsRoof(0); }
    bool isPavement() const { return plan_.shape.IsPavement(0); }
    bool twoTone() const { return plan_.shape.twoTone[0]; }
    Cover cover() const { return plan_.covers[0]; }
    Cover coverAhead() const { return plan_.covers[1]; }
    Support support() const { return plan_.supports[0]; }
    bool railed() const { return plan_.railed[0]; }
    Post post() const { return plan_.post; }
    // See Plan::level and Plan::Climbs.
    bool levelAhead() const { return plan_.level[0]; }
    bool levelBeside() const { return plan_.level[3]; }
    bool oneRoofBeside() const { return plan_.shape.oneRoof[3]; }
    bool climbs() const { return cover() == Cover::LeanTo && plan_.Climbs(0); }

    // The three octants in which a wall can go on past the centre: round the own block's corner,
    // straight on along the block beside, and into an inner corner with the block across.
    Octant roundCorner() const { return {plan_, kSwapAxes}; }
    Octant straightOn() const { return {plan_, kMirrorZ}; }
    Octant innerCorner() const { return {plan_, kMirrorDiagonal}; }
    // The octant on the other side of the wall, which looks back at this one.
    Octant facing() const { return {plan_, kMirrorX}; }

private:
    Plan plan_;
};

}  // namespace Vellmark::Architecture
