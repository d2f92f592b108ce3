/*
 * Turns the chained calls of TemplatePart into nodes and components of a template. The public
 * constructor makes the root with its PropNode and Prop, while AddPiece and AddNode return parts
 * for new children. The other building calls return the part they were called on. A part holds
 * just two pointers, so a copy works on the same node, and the materials must outlive it.
 */
#include "content/props/template_part.h"

#include "content/materials.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "life/bird_landing.h"
#include "life/butterfly_landing.h"
#include "props/prop.h"
#include "props/prop_modifiers.h"
#include "props/prop_node.h"

namespace Vellmark::Furniture {
namespace {

// Half the size of a landing claim, which is thus a cube of 0.08.
constexpr float3 kLandingReach{0.04f};

// Fit and Vary both come through here, so in either order they set up one shared transformer.
Props::PropTransformer& TransformerOf(Node& node) {
    auto* transformer = node.TryGet<Props::PropTransformer>();
    return transformer ? *transformer : node.Add<Props::PropTransformer>();
}

}  // namespace

// Inactive, so that an instance wakes only if it is ever shown.
TemplatePart::TemplatePart(const WorldMaterials& materials, const std::string& name, float priority)
    : TemplatePart(materials, Scene::Instance()->AddTemplate("Props/" + name)) {
    node_->SetActive(false);
    node_->Add<Props::PropNode>().priority = priority;
    node_->Add<Prop>();
}

// The root alone is given a Prop, so this, and OnlyFor which uses it, belong on the root part.
Prop* TemplatePart::prop() const {
    return &node_->Get<Prop>();
}

TemplatePart TemplatePart::AddPiece(std::string name, float3 position) const {
    Node& child = node_->AddChild(std::move(name));
    child.SetLocalPosition(position);
    return {*materials_, child};
}

TemplatePart TemplatePart::AddNode(std::string name, float3 position, float priority) const {
    const TemplatePart part = AddPiece(std::move(name), position);
    part.node().Add<Props::PropNode>().priority = priority;
    return part;
}

TemplatePart& TemplatePart::AddPerch(float3 position) {
    // The turn about z brings -x up, as BePerch needs, and the half turn about y makes the bird
    // look along +x, the way the prop faces. The chain goes on with the parent, not the perch.
    AddNode("Perch", position)
        .BePerch(Layer::Self)
        .node()
        .SetLocalRotation(EulerRotation({0, 180, -90}));
    return *this;
}

TemplatePart& TemplatePart::AddBlossom(float3 position) {
    TemplatePart blossom = AddNode("Blossom", position);
    blossom.node().Add<Life::ButterflyLanding>();
    blossom.Claim(Layer::Self, -kLandingReach, kLandingReach);
    return *this;
}

TemplatePart& TemplatePart::BePerch(Layer layer) {
    node_->Add<Life::BirdLanding>();
    return Claim(layer, -kLandingReach, kLandingReach);
}

TemplatePart& TemplatePart::Show(MeshKit& kit, const MaterialPtr& material) {
    node_->Add<MeshRenderer>(kit.Take(), material ? material : materials_->prop);
    return *this;
}

TemplatePart& TemplatePart::ShowColored(MeshKit& kit) {
    node_->Add<Props::PropColoredMesh>();
    return Show(kit);
}

TemplatePart& TemplatePart::Claim(Layer layer, float3 min, float3 max) {
    // Each call adds another collider, so one node can hold claims in several layers.
    node_->Add<Props::PropCollider>(layer, Bounds{min, max});
    return *this;
}

TemplatePart& TemplatePart::Occupy(float halfWidth, float height) {
    return Claim(Layer::Object, {-halfWidth, 0, -halfWidth}, {halfWidth, height, halfWidth});
}

// A slab in the layer by which doors keep their distance, at a height where they have none.
TemplatePart& TemplatePart::KeepApart(float reach, float y) {
    // With a reach of 0.6, two slabs at the same height overlap until their origins are 1.2 apart
    // along x or z. Slabs more than 0.15 apart in height do not meet.
    return Claim(Layer::Door, {-reach, y, -reach}, {reach, y + 0.15f, reach});
}

TemplatePart& TemplatePart::OnlyFor(int family) {
    // One bit for each family: family 2 gives 4. The mask has eight bits, so a family must stay
    // below 8.
    prop()->voxelTypeMask = static_cast<uint8_t>(1 << family);
    return *this;
}

TemplatePart& TemplatePart::Fit() {
    TransformerOf(*node_).fitInSquare = true;
    return *this;
}

TemplatePart& TemplatePart::Vary(float doublings, float degrees, float3 shift) {
    Props::PropTransformer& transformer = TransformerOf(*node_);
    // All three values are overwritten, so a second call replaces the first, and leaving out the
    // shift resets it to zero.
    transformer.scaleVariance = doublings;
    transformer.rotationVariance = degrees;
    transformer.posVariance = shift;
    return *this;
}

}  // namespace Vellmark::Furniture
