// The parts of a building. Each Build function adds to one octant whatever the plan has of its
// part there, which is often nothing; the tests beside it say where the part is.
#pragma once

#include "content/modules/kit.h"
#include "content/modules/octant.h"

namespace Vellmark::Architecture {

using OctantTest = bool (*)(const Octant&);

// Runs a moulding along the octant's wall. At the centre it joins the next octant that `has` it
// too, or else ends in a cap.
void BuildBand(Kit& kit, const Octant& octant, OctantTest has, Profile profile, Surface cap);

// quays.cpp
bool HasQuayEdge(const Octant& octant);
// The octant in which that edge goes on past the centre.
Octant AlongQuay(const Octant& octant);
// The line of that edge, from the seam to the centre.
std::vector<Station> QuayPath(const Octant& octant);
void BuildQuay(Kit& kit, const Octant& octant);

// gardens.cpp
void BuildGarden(Kit& kit, const Octant& octant);

// railings.cpp
void BuildRailing(Kit& kit, const Octant& octant);

// walls.cpp: a house's wall below height 0, and above it.
bool HasLowerWall(const Octant& octant);
bool HasUpperWall(const Octant& octant);
void BuildWalls(Kit& kit, const Octant& octant);

// roofs.cpp
bool HasTiles(const Octant& octant);
bool HasEave(const Octant& octant);
bool HasGable(const Octant& octant);
void BuildRoof(Kit& kit, const Octant& octant);

// terraces.cpp
bool HasParapet(const Octant& octant);
void BuildTerrace(Kit& kit, const Octant& octant);

// overhangs.cpp: whether half an arch springs from the block ahead.
bool HasVault(const Octant& octant);
void BuildOverhang(Kit& kit, const Octant& octant);

// posts.cpp
void BuildPost(Kit& kit, const Octant& octant);

// dormers.cpp and waterside.cpp: ornaments, of which an octant builds one half.
bool TakesDormer(const Octant& octant);
void BuildDormer(Kit& kit);
bool TakesWaterside(const Octant& octant);
void BuildCulvert(Kit& kit);
void BuildFender(Kit& kit);

}  // namespace Vellmark::Architecture
