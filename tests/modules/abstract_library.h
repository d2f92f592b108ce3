// A module library without architecture, but with every kind of choice that the solver has to make.
// Each piece is one triangle for each coloured corner.
#pragma once

#include "modules/module_library.h"

namespace Vellmark {
struct WorldMaterials;
}

namespace AbstractLibrary {

// What a side identifier stands for.
enum class Feature {
    Plain,
    // Modules.
    Lawn,    // cheaper than pavement, but never at a quay's edge
    Tiles,   // on any roof
    Thatch,  // cheaper than tiles, but never on more than two corners of a cell
    Post,    // from under an overhang down to whatever stands below
    // Decors.
    Garland,  // across the seam of two flat walls
    Gutter,   // along the whole of a roof that is nowhere broad; often a module's only decor
    Pipe,     // up the seam of two cells at a house's corner
};

Feature FeatureOf(uint16_t sideIdentifier);

// Decors that stay within a cell of pavement, cheapest first. The tub overlaps both others.
enum Decor { kPot, kTub, kBench };

Vellmark::Modules::ModuleLibrary Build(const Vellmark::WorldMaterials& materials);

}  // namespace AbstractLibrary
