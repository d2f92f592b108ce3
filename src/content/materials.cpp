/*
 * Sets up the materials the world is drawn with: shader, place in the drawing order and render
 * state. Small helpers start from Make and adjust the result, and the constructor combines them.
 * It then gives the solid surfaces a common shadow material and publishes the textures that the
 * shaders share, so constructing WorldMaterials also changes global shader state.
 */
#include "content/materials.h"

#include <fmt/format.h>

#include "content/surface_textures.h"
#include "engine/gfx/material.h"

namespace Vellmark {
namespace {

using Blend = RenderState::Blend;
using Cull = RenderState::Cull;

// The sea comes after the town, so that it is not shaded where the town hides it.
enum Queue {
    kSea = RenderQueue::kOpaque + 100,
    // Counts on from the sea: the sky, then what lies on the water, then the marks. Inserting a
    // name shifts those after it, up to kOverAll.
    kSky,
    kOnSea,
    kMarks,
    kOverAll = RenderQueue::kTransparent + 100,
};

MaterialPtr Make(std::string_view shader, int queue, RenderState state = {},
                 const std::vector<std::string>& defines = {}) {
    MaterialPtr material = Material::FromShader(fmt::format("world/{}", shader), defines);
    material->queue = queue;
    material->state = state;
    return material;
}

MaterialPtr Solid(Cull cull, const std::vector<std::string>& defines = {}) {
    return Make("solid", RenderQueue::kOpaque, {.cull = cull}, defines);
}

// For what is seen in the water, and rippled by it.
MaterialPtr Underlay(MaterialPtr material) {
    // Changes the material it is given and returns the same one, so these helpers can be nested in
    // either order.
    material->underlay = true;
    return material;
}

MaterialPtr Submerged(Cull cull, const std::vector<std::string>& defines = {}) {
    return Underlay(Make("submerged", RenderQueue::kOpaque, {.cull = cull}, defines));
}

// For a mesh whose shader places it, or reads its own space.
MaterialPtr Unmerged(MaterialPtr material) {
    // Merging would bake meshes into a common space, and the shader would lose the mesh's own.
    material->mergeable = false;
    return material;
}

// A film on another surface, and a veil over all that was drawn before.
constexpr RenderState kFilm{.blend = Blend::Premultiplied, .depthWrite = false, .depthBias = -1};
// Without a depth test it covers what is already drawn, whatever its distance, so its queue alone
// decides what it veils.
constexpr RenderState kVeil{
    .blend = Blend::Premultiplied, .cull = Cull::None, .depthTest = false, .depthWrite = false};

}  // namespace

// The mirrored house culls front faces because a reflection turns the winding over. Cloth culls
// neither side, since both can be seen.
WorldMaterials::WorldMaterials()
    : house(Solid(Cull::Back)),
      mirrorHouse(Submerged(Cull::Front, {"MIRRORED"})),
      fence(Solid(Cull::Back)),
      water(Submerged(Cull::Back)),
      prop(Solid(Cull::Back)),
      afloat(Solid(Cull::Back, {"AFLOAT"})),
      cloth(Solid(Cull::None, {"TWO_SIDED", "STIRRED"})),
      flags(Make("flags", RenderQueue::kOpaque)),
      debris(Make("debris", RenderQueue::kOpaque)),
      dust(Make("debris", RenderQueue::kOpaque, {}, {"DUST"})),
      spray(Make("debris", RenderQueue::kOpaque, {}, {"SPRAY"})),
      animal(Unmerged(Make("animal", RenderQueue::kOpaque, {.cull = Cull::None}))),
      grid(Make("grid", kMarks, kFilm)),
      hover(Unmerged(Make("hover", kOverAll, kFilm))),
      sand(Unmerged(Make("sand", RenderQueue::kOpaque))),
      surf(Unmerged(Make("surf", kOnSea, kFilm))),
      sea(Unmerged(Make("sea", kSea, {.cull = Cull::None}))),
      seaShade(Underlay(Unmerged(Make("sea_shade", kOnSea, kVeil)))),
      splashRings(Unmerged(Make("splash_rings", kOnSea, kFilm))),
      sky(Unmerged(Make("sky", kSky, {.cull = Cull::None, .depthWrite = false}))),
      grain(Unmerged(Make("grain", kOverAll, kVeil))) {
    // One material serves all five casters. It draws both sides, and its bias sets the depth back
    // a little, opposite to that of a film, so that lit surfaces do not shade themselves.
    const MaterialPtr caster =
        Make("shadow_caster", RenderQueue::kOpaque, {.cull = Cull::None, .depthBias = 1.5f});
    // The list copies pointers, not materials, so the assignment reaches the members themselves.
    // The other materials are given no caster here.
    for (const MaterialPtr& casting : {house, fence, prop, afloat, cloth})
        casting->shadowCaster = caster;

    // These belong to all shaders rather than to one material, and are made anew with each
    // WorldMaterials.
    PropertyBlock& globals = Shader::globals();
    globals.Set("_SurfaceTex", MakeSurfaceTable());
    globals.Set("_PatternTex", MakePatternTexture());
    globals.Set("_WaveTex", MakeWaveTexture());
}

}  // namespace Vellmark
