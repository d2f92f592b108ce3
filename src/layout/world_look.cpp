/*
 * Creates the components that colour, shade and outline the town, together with sun, sea and sky,
 * and sets up the cameras that draw them. Most helpers make a child node, fill its component from
 * the shared materials and store a pointer in the world master, which is how the rest of the world
 * reaches it. Large surfaces such as the sea are plain unit sheets that their shaders put in
 * place. Layers decide which camera sees what.
 */
#include "layout/world_look.h"

#include "content/materials.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sunlight.h"
#include "engine/scene/node.h"
#include "render/ao_baker.h"
#include "render/border_drawer.h"
#include "render/material_master.h"
#include "render/sandbanker.h"
#include "render/voxel_bounce_effect.h"
#include "world/layer_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

constexpr Color kSeaColor = Rgb(0x4E9BA8);
constexpr float3 kSunAngles{38, 44, 0};
constexpr float kFinestShadowTexel = 1.0f / 64;
constexpr float kNearClip = 2;
constexpr float kFarClip = 3000;

// A sheet of quads from (0, 0) to (1, 1). Its shader places it, so no camera may cull it.
MeshPtr MakeSheet(int2 quads) {
    MeshData sheet;
    for (int y = 0; y <= quads.y; ++y) {
        for (int x = 0; x <= quads.x; ++x) {
            // The index is read before the vertex is added. A row holds quads.x + 1 vertices, so
            // the one above lies that many further on. For one quad, here is 0 and above is 2,
            // which gives the triangles 0, 2, 3 and 3, 1, 0.
            const int here = sheet.vertexCount(), above = here + quads.x + 1;
            sheet.positions.emplace_back(float2(x, y) / float2(quads), 0);
            // The last column and row add vertices that close the neighbouring quads, but start no
            // quad of their own.
            if (x == quads.x || y == quads.y) continue;
            sheet.triangles.insert(sheet.triangles.end(),
                                   {here, above, above + 1, above + 1, here + 1, here});
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(sheet));
    mesh->SetBounds(Bounds::FromCenterSize(float3(0), float3(1e6f)));
    return mesh;
}

MeshRenderer& AddShown(Node& parent, const char* name, MeshPtr mesh, MaterialPtr material) {
    return parent.AddChild(name).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

// Holds a mesh that is only ever drawn into an atlas.
MeshRenderer& AddHidden(Node& parent, const char* name) {
    Node& node = parent.AddChild(name);
    // An inactive node keeps the cameras from drawing the mesh in the scene, while its owner can
    // still reach the renderer through the returned reference.
    node.SetActive(false);
    return node.Add<MeshRenderer>();
}

void AddMaterialMaster(Node& parent, WorldMaster& master, const WorldMaterials& materials) {
    auto& colors = parent.AddChild("MaterialMaster").Add<MaterialMaster>();
    colors.master = &master;
    colors.houseMaterial = materials.house;
    colors.mirrorHouseMaterial = materials.mirrorHouse;
    colors.waterMaterial = materials.water;
    colors.fenceMaterial = materials.fence;
    colors.gridMaterial = materials.grid;
    colors.backgroundColor = kSeaColor;
    colors.grassColor = Rgb(0x8FAE6A);
    colors.roofColor = Rgb(0xF27E52);
    colors.plateColor = Rgb(0xD9C3A5);
    colors.stoneColor = Rgb(0xBDB3A2);
    // The loop relies on kPaletteColors having at least kPaletteColorCount entries. It runs after
    // the materials and the master are set, so the component is filled in before its first call.
    for (int i = 0; i < kPaletteColorCount; ++i) colors.ChangeVoxelColor(i, kPaletteColors[i]);
    master.materialMaster = &colors;
}

void AddBakers(Node& parent, WorldMaster& master) {
    auto& bounce = parent.AddChild("VoxelBounceEffect").Add<VoxelBounceEffect>();
    // The renderer starts empty; the effect gets it as the place for its mesh, with the shader for
    // baking beside it.
    bounce.mf = &AddHidden(bounce.node(), "Fans");
    bounce.shader = Shader::Load("bake/bounce");
    master.voxelBounceEffect = &bounce;

    auto& baker = parent.AddChild("AoBaker").Add<AoBaker>();
    baker.master = &master;
    baker.shadowMeshFilter = &AddHidden(baker.node(), "Slices");
    baker.shader = Shader::Load("bake/slices");
    baker.spreaderShader = Shader::Load("bake/spread");
    baker.marchingSquaresShader = Shader::Load("bake/lookup_colors");
    master.aoBaker = &baker;
}

void AddBorderDrawer(Node& parent, WorldMaster& master, const WorldMaterials& materials) {
    auto& border = parent.AddChild("BorderDrawer").Add<BorderDrawer>();
    border.master = &master;
    border.material = materials.grid;
    master.borderDrawer = &border;
}

void AddShore(Node& parent, WorldMaster& master, const WorldMaterials& materials) {
    auto& shore = parent.AddChild("Sandbanker").Add<Sandbanker>();
    shore.master = &master;
    // Sand and surf begin with a null mesh and only their materials, and the shore component holds
    // both renderers.
    shore.sandMf = &AddShown(shore.node(), "Sand", nullptr, materials.sand);
    shore.waterMf = &AddShown(shore.node(), "Surf", nullptr, materials.surf);
    master.sandbanker = &shore;
}

void AddSunSeaAndSky(Node& parent, const WorldMaterials& materials) {
    Node& sun = parent.AddChild("Sun");
    sun.SetLocalRotation(EulerRotation(kSunAngles));
    sun.Add<Sunlight>().finestTexel = kFinestShadowTexel;
    // The sea and the sky are cut finely, 16 by 24 quads making 17 * 25 = 425 vertices for the
    // sea, so their vertex shaders have points to move. The shade and the rings make do with a
    // single quad.
    AddShown(parent, "Sea", MakeSheet({16, 24}), materials.sea);
    AddShown(parent, "SeaShade", MakeSheet({1, 1}), materials.seaShade);
    AddShown(parent, "Sky", MakeSheet({8, 16}), materials.sky);
    AddShown(parent, "SplashRings", MakeSheet({1, 1}), materials.splashRings);
}

}  // namespace

void AddWorldLook(Node& parent, WorldMaster& master, const WorldMaterials& materials) {
    AddMaterialMaster(parent, master, materials);
    AddBakers(parent, master);
    AddBorderDrawer(parent, master, materials);
    AddShore(parent, master, materials);
    AddSunSeaAndSky(parent, materials);
}

// The sky must meet the sea exactly, so the world camera draws both and leaves only the ground
// colour to this one.
void SetUpSkyCamera(Camera& camera) {
    camera.backgroundColor = kSeaColor;
    // With an empty mask this camera draws no objects and contributes just its background colour.
    camera.cullingMask = 0;
}

void SetUpWorldCamera(Camera& camera) {
    camera.backgroundColor = kSeaColor;
    // Takes the default layer and the blocks. Anything on another layer, such as the grain sheet,
    // stays out of this camera's view.
    camera.cullingMask = MaskOfLayer(0) | MaskOfLayer(LayerMaster::voxelLayer());
    camera.smoothEdges = true;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
}

void SetUpNoiseCamera(Camera& camera, const WorldMaterials& materials) {
    const int layer = LayerNamed("Grain");
    // Nothing is cleared, so the grain is laid over what the target already holds.
    camera.clear = Camera::Clear::Nothing;
    camera.cullingMask = MaskOfLayer(layer);
    // The sheet gets the same layer as this camera's mask. Without that, this camera would miss
    // the grain.
    AddShown(camera.node(), "Grain", MakeSheet({1, 1}), materials.grain).node().SetLayer(layer);
}

}  // namespace Vellmark
