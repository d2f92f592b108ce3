// Writes prop templates. A prop is modelled in world units, standing on its origin and facing +x.
// Where its module is mirrored it is turned and not mirrored, so nothing may depend on which way
// its z points.
#pragma once

#include <string>

#include "content/mesh_kit.h"
#include "props/prop_collider.h"

namespace Vellmark {
class Prop;
struct WorldMaterials;
}  // namespace Vellmark

namespace Vellmark::Furniture {

using Layer = Props::PropCollider::Layer;

// The priority of a node that is there only that share of the time. All such are below 1.
constexpr float Chance(float share) {
    return share - 1;
}

inline constexpr float kAlways = Chance(1);

// The templates' masks sort the palette into four families, each with its own windows and doors.
inline constexpr int kFamilyCount = 4;

// One node of a template in the making.
class TemplatePart {
public:
    // The root of a new template, which the scene keeps.
    TemplatePart(const WorldMaterials& materials, const std::string& name, float priority);

    Node& node() const { return *node_; }
    Prop* prop() const;

    // A part that is shown with this one, and one that has a node, and so a luck, of its own.
    TemplatePart AddPiece(std::string name, float3 position = {}) const;
    TemplatePart AddNode(std::string name, float3 position, float priority = kAlways) const;
    // Where a bird may stand, or a butterfly settle.
    TemplatePart& AddPerch(float3 position);
    TemplatePart& AddBlossom(float3 position);

    // Takes the kit's mesh. In the second, block surfaces get the colour of the placement's block.
    TemplatePart& Show(MeshKit& kit, const MaterialPtr& material = nullptr);
    TemplatePart& ShowColored(MeshKit& kit);
    TemplatePart& Claim(Layer layer, float3 min, float3 max);
    // An object's claim: a square of ground, up to a height.
    TemplatePart& Occupy(float halfWidth, float height);
    // Keeps others of its kind at twice that distance.
    TemplatePart& KeepApart(float reach, float y);
    TemplatePart& OnlyFor(int family);
    // It follows its own cell's quad, and is not turned towards the next one.
    TemplatePart& Fit();
    TemplatePart& Vary(float doublings, float degrees, float3 shift = {});
    // This node is the perch. Its -x must point up, and the bird looks along its -y.
    TemplatePart& BePerch(Layer layer);

private:
    TemplatePart(const WorldMaterials& materials, Node& node)
        : materials_(&materials), node_(&node) {}

    const WorldMaterials* materials_;
    Node* node_;
};

}  // namespace Vellmark::Furniture
