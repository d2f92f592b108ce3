#pragma once

#include <memory>

#include "content/modules/plan.h"

namespace Vellmark {
struct Module;
struct WorldMaterials;
}  // namespace Vellmark

namespace Vellmark::Architecture {
class LibraryDraft;
}

namespace Vellmark::Furniture {

// Where the props stand in the library's modules.
class Furnishing {
public:
    // Makes the templates, which the scene keeps, and adds the decors that consist of props.
    Furnishing(Architecture::LibraryDraft& draft, const WorldMaterials& materials);
    ~Furnishing();

    // Gives the module the placements and decors for which its plan has room.
    void Furnish(Module& module, const Architecture::Plan& plan) const;

    struct Stock;

private:
    std::unique_ptr<const Stock> stock_;
    int gableDecor_;
};

}  // namespace Vellmark::Furniture
