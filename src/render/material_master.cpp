/*
 * Fills a small table of colours with a column for each block type, and keeps the town's baked
 * picture in step with it. ChangeVoxelColor writes to the table and enables the component; the
 * LateUpdate that follows switches it off again, uploads the table and bakes once for all changes
 * so far. OnStart writes the columns of the fixed types and publishes the table and the scene's
 * colours to the shaders.
 */
#include "render/material_master.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"
#include "engine/scene/node.h"
#include "graph/voxel_type.h"
#include "input/focus.h"
#include "render/ao_baker.h"
#include "world/world_master.h"

namespace Vellmark {

void MaterialMaster::OnStart() {
    // Keeps a texture that ChangeVoxelColor already made, with the colours written to it.
    MaybeCreateTexture();
    SetupTexture();
    Shader::globals().Set("_MaterialTex", materialTexture);
    Shader::globals().Set("_AaFactor", 1.0f);
}

void MaterialMaster::ChangeVoxelColor(int index, Color color) {
    if (index < 0 || index >= kColumnCount) throw std::out_of_range("no such block type");
    MaybeCreateTexture();
    // A roof leans away from its walls' colour, so that the two never merge.
    const Color roof = Lerp(roofColor, kWhite - color, 0.3f);
    WriteColumn(index, Lerp(plateColor, roof, 0.2f), color, roof, grassColor);
    SetEnabled(true);
}

void MaterialMaster::LateUpdate() {
    SetEnabled(false);
    // The order matters: the table is uploaded before the look-up is coloured from it, and the
    // look-up is coloured before the bake draws with it.
    materialTexture->Apply();
    master->aoBaker->ApplyMaterialColors();
    master->aoBaker->CreateBuffer();
    master->aoBaker->BakeAo();
}

void MaterialMaster::MaybeCreateTexture() {
    if (materialTexture) return;
    materialTexture = std::make_shared<Texture>(kColumnCount, kRowCount, Sampling{Sampling::Point});
}

void MaterialMaster::SetupTexture() {
    const auto column = [](VoxelType type) { return static_cast<int>(type); };
    WriteColumn(column(VoxelType::Ground), plateColor, stoneColor, stoneColor, stoneColor);
    WriteColumn(column(VoxelType::Any), grassColor, grassColor, roofColor, grassColor);
    WriteColumn(column(VoxelType::Water), backgroundColor, backgroundColor, roofColor, grassColor);
    materialTexture->Apply();

    PropertyBlock& globals = Shader::globals();
    globals.Set("_GrassColor", grassColor);
    globals.Set("_GroundColor", backgroundColor * 0.6f);
    globals.Set("_BgColor", backgroundColor);
    globals.Set("_RoofColor", roofColor);
    master->focus->node().FindInChildren<Camera>()->backgroundColor = backgroundColor;
}

// Changes the picture alone; the texture needs an Apply afterwards.
void MaterialMaster::WriteColumn(int column, Color plate, Color color, Color roof, Color grass) {
    Picture& picture = materialTexture->picture();
    picture.at(column, kPlateRow) = ToColor32(plate);
    picture.at(column, kColorRow) = ToColor32(color);
    picture.at(column, kRoofRow) = ToColor32(roof);
    picture.at(column, kGrassRow) = ToColor32(grass);
}

}  // namespace Vellmark
