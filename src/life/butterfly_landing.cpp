/*
 * Reports a blossom to the flock as it is turned on or off, which sets how many butterflies there
 * are.
 */
#include "life/butterfly_landing.h"

#include "life/butterfly_flock.h"
#include "world/world_master.h"

namespace Vellmark::Life {

void ButterflyLanding::OnTurnedOn(WorldMaster& master) {
    master.butterflyFlock->AddLanding(*this);
}

void ButterflyLanding::OnTurnedOff(WorldMaster& master) {
    master.butterflyFlock->RemoveLanding(*this);
}

}  // namespace Vellmark::Life
