#pragma once

#include <bit>

#include "modules/module_library.h"
#include "modules/module_math.h"

namespace Vellmark {

// One of a piece's meshes, as it stands in the cell.
struct PosedMesh {
    const ModuleMesh& mesh;
    const Orientation& orientation;

    PosedMesh(const Modules::ModuleLibrary& library, Modules::OrientedModule piece,
              Modules::OrientedModule entry)
        : mesh(library.moduleMeshes.at(entry.moduleIndex)),
          orientation(ModuleMath::orientations[ModuleMath::MulOrientations(piece.orientation(),
                                                                           entry.orientation())]) {}

    // In the unit cell, where every axis runs from 0 to 1.
    float3 CellPoint(size_t vertex) const {
        return float3(orientation.MultiplyPoint(mesh.verts[vertex])) + 0.5f;
    }

    // Of the block that colours it.
    uint8_t BlockType(ByteQube cornerValues) const {
        const int corner = mesh.corner == 0 ? 7 : std::bit_width(mesh.corner) - 1;
        return cornerValues[orientation.cornerTransform1[corner]];
    }
};

}  // namespace Vellmark
