#pragma once

#include <optional>

#include "engine/base/sole_instance.h"

class Network : public SoleInstance<Network> {
public:
    // Whether any network interface is up. The loopback counts, since the host may be this machine.
    static bool reachable();

    // For tests: the answer to give instead.
    std::optional<bool> scripted;
};
