/*
 * Assembles the playable world as a tree of nodes and wires its parts together through
 * WorldMaster, whose fields serve as the shared directory. AddWorld first registers the materials,
 * the module library and the default save with the scene, then runs the stages in a fixed order.
 * The town and the orbit camera come before the pointer, which moves nodes that both of them made.
 * Materials are handed by reference to the stages that draw. StartWorldAlone wraps the same
 * assembly in a scene definition of its own, loads it and starts the master by hand.
 */
#include "layout/world_scene.h"

#include "content/default_town.h"
#include "content/materials.h"
#include "content/modules/library.h"
#include "content/props/templates.h"
#include "economy/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/gfx/camera.h"
#include "engine/input/physics_raycaster.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "input/custom_camera_projection.h"
#include "input/focus.h"
#include "input/ground_clicker.h"
#include "input/hover_data.h"
#include "input/hover_hightlight.h"
#include "input/save_camera.h"
#include "input/screenshot_camera.h"
#include "layout/world_life.h"
#include "layout/world_look.h"
#include "modules/module_builder.h"
#include "modules/wave_function_collapse.h"
#include "props/misc_references.h"
#include "props/prop_mesh_animator.h"
#include "props/prop_placer.h"
#include "render/world_meshes.h"
#include "world/maker.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

// A component of the world, on a node of its own.
template <class T>
T* AddPart(WorldMaster& master, std::string name) {
    // T needs a `master` field that takes a WorldMaster pointer. WorldMeshes and the cameras are
    // added directly instead, without that back link.
    T& part = master.node().AddChild(std::move(name)).Add<T>();
    part.master = &master;
    return &part;
}

// It draws only when asked.
Camera* AddIdleCamera(Node& parent, std::string name) {
    Camera& camera = parent.AddChild(std::move(name)).Add<Camera>();
    camera.SetEnabled(false);
    return &camera;
}

// Goes first, because AddPointer later dereferences `master.graph` to move its node.
void AddTown(WorldMaster& master) {
    master.worldMeshes = &master.node().AddChild("Mesh pool").Add<WorldMeshes>();
    master.grid = AddPart<GridGenerator>(master, "Grid");
    master.grid->bitContainer = &master.grid->node().AddChild("Bits");
    master.graph = AddPart<Graphs::Graph>(master, "Graph");
    master.waveFunctionCollapse = AddPart<WaveFunctionCollapse>(master, "Solver");
    master.moduleBuilder = AddPart<ModuleBuilder>(master, "Module builder");
    master.maker = AddPart<Maker>(master, "Maker");
}

void AddProps(WorldMaster& master) {
    PropPlacer& placer = *(master.propPlacer = AddPart<PropPlacer>(master, "Prop placer"));
    placer.secondaryPropsContainer = &placer.node().AddChild("Wires");
    placer.propPoolContainer = &placer.node().AddChild("Pools");
    // Of the three containers, this is the one that is switched off.
    placer.propPoolContainer->SetActive(false);
    placer.deconstructionContainer = &placer.node().AddChild("To deconstruct");
    master.propMeshAnimator = AddPart<Props::PropMeshAnimator>(master, "Prop animator");
    // The scene keeps this asset and the master gets its address, so a Scene instance must exist
    // before the world is built.
    master.miscReferences =
        &Scene::Instance()->AddAsset<MiscReferences>(MiscReferences{Furniture::LaundryMeshes()});
}

// The sky camera and the ears are children of the eye, so moving that one node carries the view,
// the sky and the hearing together. The ground and the reflection plane hang from the world
// instead, and do not follow the eye.
void AddOrbitCamera(WorldMaster& master) {
    Focus& focus = *(master.focus = AddPart<Focus>(master, "Focus"));
    Node& eye = focus.node().AddChild("Camera");
    focus.cam = &eye.Add<Camera>();
    SetUpWorldCamera(*focus.cam);
    focus.skyBoxCam = &eye.AddChild("Sky camera").Add<Camera>();
    SetUpSkyCamera(*focus.skyBoxCam);
    // One below the world camera's order, so 0 would give -1 and the sky is drawn first. It is set
    // after both set-up calls, so that it is worked out from the final order of the world camera.
    focus.skyBoxCam->order = focus.cam->order - 1;
    focus.audioListener = &eye.AddChild("Ears").Add<AudioListener>();
    focus.groundCollider = &master.node().AddChild("Ground").Add<BoxCollider>();
    focus.reflectionPlane = &master.node().AddChild("Reflection plane");
}

// The handler sits above the ground and the blocks, to hear of the pointer on either. It comes
// after the camera, so that the hover is found in the view that is about to be drawn.
void AddPointer(WorldMaster& master, const WorldMaterials& materials) {
    master.hoverData = AddPart<HoverData>(master, "Hover");
    master.hoverHightlight = AddPart<HoverHightlight>(master, "Hover highlight");
    master.hoverHightlight->drawMaterial = materials.hover;

    GroundClicker& clicker = *(master.groundClicker = AddPart<GroundClicker>(master, "Clickable"));
    clicker.hoverHightlight = master.hoverHightlight;
    // Both nodes must already exist: the graph from AddTown, the ground from AddOrbitCamera. Only
    // the nodes change parent, so the pointers held by the master and the focus still lead to the
    // same components.
    master.graph->node().SetParent(clicker.node());
    master.focus->groundCollider->node().SetParent(clicker.node());
    master.focus->cam->node().Add<PhysicsRaycaster>().backdrop = &clicker.node();
}

// These cameras stay disabled so that they do not draw along with the orbit camera in every frame.
// They share its set-up functions, which keeps pictures in step with what the player sees.
void AddPictureCameras(WorldMaster& master, const WorldMaterials& materials) {
    SaveCamera& save = *(master.saveCamera = AddPart<SaveCamera>(master, "Save camera"));
    save.cam = AddIdleCamera(save.node(), "Camera");
    SetUpWorldCamera(*save.cam);

    master.screenshotCamera = AddPart<ScreenshotCamera>(master, "Screenshot camera");
    ScreenshotCamera& shot = *master.screenshotCamera;
    shot.cam = AddIdleCamera(shot.node(), "Camera");
    SetUpWorldCamera(*shot.cam);
    shot.skyboxCam = AddIdleCamera(shot.node(), "Sky camera");
    SetUpSkyCamera(*shot.skyboxCam);
    shot.noiseCam = AddIdleCamera(shot.node(), "Noise camera");
    SetUpNoiseCamera(*shot.noiseCam, materials);
    shot.noiseCam->node().Add<CustomCameraProjection>();
}

}  // namespace

WorldMaster& AddWorld(Node& root, const LibraryBuilder& buildLibrary) {
    Scene& scene = *Scene::Instance();
    const WorldMaterials& materials = scene.AddAsset<WorldMaterials>();
    WorldMaster& master = root.AddChild("World").Add<WorldMaster>();
    // An empty function tests as false and selects BuildModuleLibrary. Both builders read the
    // materials, so those have to be registered first.
    master.moduleLibrary = &scene.AddAsset<Modules::ModuleLibrary>(
        buildLibrary ? buildLibrary(materials) : BuildModuleLibrary(materials));
    master.defaultSaveData = &scene.AddAsset<SaveDataAsset>(SaveDataAsset{DefaultTown()});

    AddTown(master);
    AddProps(master);
    AddOrbitCamera(master);
    AddPointer(master, materials);
    AddPictureCameras(master, materials);
    AddWorldLook(master.node(), master, materials);
    AddWorldLife(master, materials);
    return master;
}

WorldMaster& StartWorldAlone(const LibraryBuilder& buildLibrary) {
    Scene& scene = *Scene::Instance();
    // The builder is captured by value, since the scene keeps the definition under a name and may
    // run it after the caller's function object is gone.
    scene.Define("World", [buildLibrary](Node& root) {
        // World code asks for GameManager::Instance(), as BirdFlock::PlayFlapSound does, so one is
        // added even here, though disabled.
        root.AddChild("Economy").Add<GameManager>().SetEnabled(false);
        AddWorld(root, buildLibrary);
    });
    WorldMaster& master = *scene.Load("World").FindInChildren<WorldMaster>();
    master.OnStart();
    return master;
}

}  // namespace Vellmark
