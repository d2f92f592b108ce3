#pragma once

#include <vector>

#include "content/modules/library_draft.h"
#include "content/modules/parts.h"

namespace Vellmark::Architecture {

// The decors that are architecture: dormers, and culverts and fenders along a quay. Those for one
// place are rivals, of each other and of a decor that shows nothing, so each stands only here and
// there.
class Ornaments {
public:
    // Adds the decors to the library.
    Ornaments(LibraryDraft& draft, const MaterialPtr& material);

    // Lists in the module those for which its plan has a place.
    void Offer(Module& module, const Plan& plan) const;

private:
    // The middle of a cell's straight wall or roof.
    struct Place {
        OctantTest exists;
        std::vector<int> rivals;
    };

    std::vector<Place> places_;
};

}  // namespace Vellmark::Architecture
