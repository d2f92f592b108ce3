/*
 * Draws the highlight for the target that HoverData holds. Draw tells places above or below the
 * source vertex from places beside it, and both ways work quad by quad: ViewFrom turns a quad so
 * that the pointed corner comes first, InFrame builds the matrix from its edge middles, and
 * DrawQube draws the cell's meshes again. At level 0 the flat meshes made by OnStart are drawn
 * instead, so OnStart must run before Draw.
 */
#include "input/hover_hightlight.h"

#include "engine/gfx/graphics.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"
#include "graph/graph.h"
#include "graph/square.h"
#include "input/hover_data.h"
#include "props/prop.h"
#include "render/material_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

constexpr float kLiftAboveSea = 0.001f;

// A quad as seen from one of its corners.
struct QuadView {
    float3 center;
    std::array<float3, 4> corners;  // offsets from the centre, that corner's first

    // For the corners (-1, -1), (1, -1), (1, 1), (-1, 1) the two middles are (0, -1) and (-1, 0);
    // their sum is the first corner again.
    float3 middleOfNextEdge() const { return (corners[0] + corners[1]) / 2.0f; }
    float3 middleOfLastEdge() const { return (corners[0] + corners[3]) / 2.0f; }
};

QuadView ViewFrom(int2 hexPos, const Quads::Quad& quad) {
    const int first = quad.IndexOf(hexPos);
    QuadView view;
    for (int i = 0; i < 4; ++i) {
        const float2 plane = quad.GetPlanePos((first + i) % 4);
        view.corners[i] = {plane.x, 0, plane.y};
        view.center += view.corners[i] / 4.0f;
    }
    for (float3& corner : view.corners) corner -= view.center;
    return view;
}

// The axes are the columns of the matrix, so its inverse takes an offset equal to x to (1, 0, 0).
// They must be independent, or there is no inverse.
PropertyBlock InFrame(float3 x, float3 y, float3 z) {
    PropertyBlock properties;
    properties.Set("_HoverMatrix", float4x4(glm::inverse(float3x3(x, y, z))));
    return properties;
}

bool IsHighlighted(const MaterialPtr& material, const MaterialMaster& materials) {
    return material != materials.mirrorHouseMaterial && material != materials.fenceMaterial &&
           material != materials.waterMaterial;
}

}  // namespace

void HoverHightlight::OnStart() {
    // Each slot has a mesh of its own, because DrawAboveOrBelow writes different positions for
    // each quad within one frame.
    for (MeshPtr& mesh : meshes) {
        mesh = std::make_shared<Mesh>(MeshData{.positions = std::vector(4, float3()),
                                               .normals = std::vector(4, kUp),
                                               .tangents = std::vector(4, float4(kUp, 1)),
                                               .triangles = {0, 1, 2, 2, 3, 0}});
    }
}

void HoverHightlight::Draw() {
    const HoverData& target = *master->hoverData;
    Shader::globals().Set("_HoverPos", float4(target.srcVert.planePos, 0, 0));
    if (!target.srcVert.full() || !target.insideBorders) return;
    if (target.dstVert.hexPos == target.srcVert.hexPos) {
        DrawAboveOrBelow(target);
    } else {
        DrawBeside(target);
    }
}

void HoverHightlight::DrawAboveOrBelow(const HoverData& target) {
    const int rise = target.dstHeight - target.srcHeight();
    if (rise == 0) return;  // the frame would be flat, and have no inverse
    // Level n lies between the heights n - 1 and n. The top of a block at 3 has rise 1 and level
    // 4, its underside rise -1 and level 3. Over the sea the source height is -1, which gives rise
    // 1 and level 0.
    const int level = target.srcHeight() + (rise > 0 ? 1 : 0);
    for (int i = 0; i < target.srcVert.quadCount; ++i) {
        const Quads::Quad& quad = target.srcVert.GetQuad(i);
        const QuadView view = ViewFrom(target.srcHexPos(), quad);
        const PropertyBlock properties =
            InFrame(view.middleOfNextEdge(), view.middleOfLastEdge(), kUp * (rise / 2.0f));
        if (level > 0) {
            DrawQube(quad.hexPosSum(), level, properties);
        } else {
            meshes[i]->Edit().positions.assign(view.corners.begin(), view.corners.end());
            Graphics::DrawMesh(meshes[i], Translation(view.center + kUp * kLiftAboveSea),
                               drawMaterial, 0, properties);
        }
    }
}

// A block's side lies in four cells: of two quads, on two levels.
void HoverHightlight::DrawBeside(const HoverData& target) const {
    for (int half = 0; half < 2; ++half) {
        const Quads::Quad& quad =
            target.srcVert.GetQuad((target.side + half) % target.srcVert.quadCount);
        const QuadView view = ViewFrom(target.srcHexPos(), quad);
        float3 along = view.middleOfNextEdge(), behind = view.middleOfLastEdge();
        // The edge from the block to its neighbour is the last edge of the first quad but the next
        // edge of the second. After the swap `along` leads to that edge's middle in both, and
        // -behind points towards the neighbour.
        if (half == 0) std::swap(along, behind);
        DrawQube(quad.hexPosSum(), target.srcHeight(), InFrame(along, kUp, -behind));
        DrawQube(quad.hexPosSum(), target.srcHeight() + 1, InFrame(along, -kUp, -behind));
    }
}

void HoverHightlight::DrawQube(int2 squareKey, int level, const PropertyBlock& properties) const {
    const auto found = master->graph->squareDict.find(squareKey);
    if (found == master->graph->squareDict.end()) return;
    const Graphs::Qube* qube = found->second->QubeAt(level);
    if (!qube) return;

    for (const Node& container : qube->node().children()) {
        for (const Node& part : container.children()) {
            // This leaves the whole container, so parts that come after a prop are not drawn
            // either.
            if (part.TryGet<Prop>()) break;
            const auto* renderer = part.TryGet<MeshRenderer>();
            if (!renderer || !IsHighlighted(renderer->material(), *master->materialMaster))
                continue;
            Graphics::DrawMesh(renderer->mesh(), part.localToWorld(), drawMaterial, 0, properties);
        }
    }
}

}  // namespace Vellmark
