#pragma once

#include "life/butterfly_flock.h"
#include "life/flier.h"

namespace Vellmark::Life {

// Its node is moved, and the first child of that shows its pose.
class Butterfly final : public Flier {
public:
    ButterflyFlock::State state = ButterflyFlock::State::Flying;
    ButterflyLanding* landing = nullptr;  // null when it has lost it
};

}  // namespace Vellmark::Life
