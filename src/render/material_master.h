#pragma once

#include "engine/gfx/resources.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Vellmark {

class WorldMaster;

// Owns the look-up through which shaders turn a block type into colours, and the shared materials
// that the builders and the hover recognise.
class MaterialMaster final : public UniqueComponent {
public:
    // The look-up has a column for each VoxelType, and these rows.
    enum Row { kPlateRow, kColorRow, kRoofRow, kGrassRow, kRowCount };
    static constexpr int kColumnCount = 32;

    WorldMaster* master = nullptr;
    MaterialPtr houseMaterial;
    MaterialPtr mirrorHouseMaterial;
    MaterialPtr waterMaterial;
    MaterialPtr fenceMaterial;
    MaterialPtr gridMaterial;
    Color backgroundColor{0, 0, 1, 1};
    Color grassColor{0, 1, 0, 1};
    Color roofColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color plateColor{1, 0, 0, 1};
    Color stoneColor{0.5f, 0.5f, 0.5f, 1};

    // "_MaterialTex". Null until OnStart or the first ChangeVoxelColor.
    TexturePtr materialTexture;

    void OnStart();
    // May come before OnStart. All changes of a frame are shown together at its end.
    void ChangeVoxelColor(int index, Color color);

    void LateUpdate() override;

private:
    void MaybeCreateTexture();
    void SetupTexture();
    void WriteColumn(int column, Color plate, Color color, Color roof, Color grass);
};

}  // namespace Vellmark
