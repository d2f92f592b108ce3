/*
 * Works out once which way a perch faces, and tells the flock whenever the perch is turned on or
 * off. The approach points are measured along that direction.
 */
#include "life/bird_landing.h"

#include "graph/graph.h"
#include "life/bird_flock.h"
#include "world/world_master.h"

namespace Vellmark::Life {

float3 BirdLanding::pos() const {
    return node().position();
}

void BirdLanding::OnFirstTurnedOn(WorldMaster&) {
    normal = TransformVector(node().localToWorld(), -kRight);
    const Graphs::NormalCoverage town = Graphs::Graph::SampleNormalCoverage(pos(), node());
    // Where the town covers the spot, its normal bends the perch's own.
    if (town.coverage > 0) normal = Normalized(normal + town.normal);
}

void BirdLanding::OnTurnedOn(WorldMaster& master) {
    master.flock->AddOrRemoveLanding(*this, true);
}

void BirdLanding::OnTurnedOff(WorldMaster& master) {
    master.flock->AddOrRemoveLanding(*this, false);
}

}  // namespace Vellmark::Life
