#pragma once

#include "engine/scene/component.h"
#include "modules/byte_qube.h"
#include "modules/oriented_module.h"

namespace Vellmark::Graphs {

// Shows one module or decor under its qube. Its node's children are the piece's mesh objects, and
// after those its props.
class ModuleContainer final : public UniqueComponent {
public:
    // A piece that is built from other blocks has other colours, and has to be built again.
    bool Shows(Modules::OrientedModule piece, ByteQube corners) const {
        return orientedModule == piece && cornerValues == corners;
    }

    Modules::OrientedModule orientedModule = Modules::OrientedModule::empty;
    ByteQube cornerValues;  // the qube's, when the piece was built
    bool hasProps = false;  // kept by the prop placer
};

}  // namespace Vellmark::Graphs
