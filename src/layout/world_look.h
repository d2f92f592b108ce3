// The world's light and colour: the components that feed the shaders, the sun, the sea and the sky.
#pragma once

class Camera;
class Node;

namespace Vellmark {

class WorldMaster;
struct WorldMaterials;

// Adds all of it under `parent`, and fills the master's materialMaster, voxelBounceEffect, aoBaker,
// borderDrawer and sandbanker. The blocks start out in kPaletteColors.
void AddWorldLook(Node& parent, WorldMaster& master, const WorldMaterials& materials);

// Each of these sets what a camera draws, how it clears and how far it sees.

// For a camera that draws first, into the same picture as a world camera.
void SetUpSkyCamera(Camera& camera);
// The town, sea and sky; not the grid.
void SetUpWorldCamera(Camera& camera);
// Also gives the camera its layer of grain to draw, wherever it stands.
void SetUpNoiseCamera(Camera& camera, const WorldMaterials& materials);

}  // namespace Vellmark
