#pragma once

#include <map>

#include "content/modules/kit.h"
#include "modules/module_library.h"

namespace Vellmark::Architecture {

// A library while it is being filled: keeps the tables that its pieces point into.
class LibraryDraft {
public:
    LibraryDraft();

    // Moves the kit's meshes into the library, as those of the piece.
    void AddMeshes(BaseModule& piece, Kit& kit);
    // The index for BaseModule::profileIndexes. The all-open profile is 0.
    uint16_t IndexOf(const SideProfile& sides);

    // These return the piece's index.
    int Add(Module module);
    int Add(DecorModule decor);
    // Of two rival decors that a module lists in one orientation, only the cheaper is shown;
    // between equals the cell's position decides.
    void AddRivals(int decor0, int decor1);
    void Add(Modules::CornerLookup lookup);

    Modules::ModuleLibrary Finish() &&;

private:
    Modules::ModuleLibrary library_;
    std::map<std::array<uint16_t, 10>, uint16_t> profileIndexes_;
};

}  // namespace Vellmark::Architecture
