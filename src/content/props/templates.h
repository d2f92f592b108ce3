// The prop templates. Each function makes a new one; "furnishing.cpp" says where they stand.
#pragma once

#include "content/props/template_part.h"

namespace Vellmark::Furniture {

// Priorities of what is set into a wall. Windows, and all that is left to chance, are below 1.
inline constexpr float kDoorPriority = 2;
inline constexpr float kMasonryPriority = 9;

// windows.cpp. The origin is the middle of the window, also for what goes with one.
Prop* Window(const WorldMaterials& materials, int family, float priority);
Prop* SmallWindow(const WorldMaterials& materials);
Prop* Porthole(const WorldMaterials& materials, int family);
Prop* FlowerBox(const WorldMaterials& materials, Surface petals);
Prop* Balcony(const WorldMaterials& materials);
Prop* Awning(const WorldMaterials& materials, int family);
// Shows nothing, and keeps props off the stretch of wall that an arch springs from.
Prop* Springer(const WorldMaterials& materials);

// doors.cpp
Prop* Door(const WorldMaterials& materials, int family);

// roof_props.cpp
Prop* Chimney(const WorldMaterials& materials);
Prop* Finial(const WorldMaterials& materials);
Prop* Perch(const WorldMaterials& materials, Layer layer);
Prop* Cat(const WorldMaterials& materials, Surface fur, float priority);

// street_props.cpp
void AddLantern(MeshKit& kit, float3 foot);
Prop* StreetLamp(const WorldMaterials& materials);
Prop* Bench(const WorldMaterials& materials, float priority);
Prop* Barrels(const WorldMaterials& materials);
Prop* Crates(const WorldMaterials& materials);
Prop* Parasol(const WorldMaterials& materials, Surface stripe, float priority);
Prop* Fountain(const WorldMaterials& materials);

// harbour_props.cpp
Prop* MooringPost(const WorldMaterials& materials);
Prop* LifeRing(const WorldMaterials& materials);
Prop* RowingBoat(const WorldMaterials& materials, Surface paint);

// plants.cpp
void AddFlower(MeshKit& kit, float3 center, float3 facing, Surface petals);
Prop* FlowerPots(const WorldMaterials& materials, float priority);
Prop* BayTree(const WorldMaterials& materials, float priority);
Prop* ClimbingRose(const WorldMaterials& materials);
Prop* FlowerBorder(const WorldMaterials& materials, Surface first, Surface second, float priority);
Prop* Shrub(const WorldMaterials& materials, Surface petals);
Prop* FruitTree(const WorldMaterials& materials);
Prop* CherryTree(const WorldMaterials& materials);
Prop* Cypress(const WorldMaterials& materials);
Prop* StreetTree(const WorldMaterials& materials);

// wires.cpp. A hook faces -x, as anchors do.
Prop* GarlandHook(const WorldMaterials& materials);
Prop* LaundryHook(const WorldMaterials& materials);
// For MiscReferences.
std::vector<MeshPtr> LaundryMeshes();

}  // namespace Vellmark::Furniture
