// Hooks are strewn over the walls by chance, and show only where two of a kind face each other.
#include "content/materials.h"
#include "content/props/templates.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"
#include "props/prop_node.h"
#include "props/prop_wire.h"

namespace Vellmark::Furniture {
namespace {

using enum Surface;

constexpr float kHookLength = 0.04f;

// Two hooks find each other up to twice `reach` apart. That must stay short of three blocks, or a
// wire could run through a house between them.
Prop* Hook(const WorldMaterials& materials, const std::string& name, float priority,
           TemplatePart wire, float reach) {
    // Wires give way to each other in the middle.
    wire.Claim(Layer::Object, {-0.25f, -0.25f, -0.2f}, {0.25f, 0.05f, 0.2f});

    TemplatePart hook(materials, name, priority);
    // The claim runs out along -x, the way the hook faces, so those of two facing hooks touch up
    // to twice the reach: 2.84 for garlands and 2.3 for laundry, both short of 3.
    hook.Claim(Layer::Anchor, {-reach, -0.15f, -0.5f}, {0, 0.15f, 0.5f});
    hook.Claim(Layer::Object, {-0.05f, -0.1f, -0.15f}, {0, 0.05f, 0.15f});

    MeshKit kit;
    // The rod starts 0.01 inside the wall and ends 0.01 past the point where the wire is tied, so
    // neither end shows a gap.
    kit.Rod({0.01f, -0.02f, 0}, {-kHookLength - 0.01f, 0.01f, 0}, 0.012f, Iron);
    // The peg is a node of its own, apart from the hook's root, so that the anchor can refer to it
    // by itself.
    auto& connector = hook.AddNode("Peg", {}).Show(kit).node().Get<Props::PropNode>();
    connector.motivations = 0;

    auto& anchor = hook.node().Add<Props::PropWireAnchor>();
    // The wire is a separate template, not a child of the hook, and the anchor just points to it.
    // The part was passed by value but still names the caller's node, so the wire component lands
    // there.
    anchor.srcWire = &wire.node().Add<Props::PropWire>();
    anchor.wireConnectorNode = &connector;
    anchor.connectPos = {-kHookLength, 0, 0};
    return hook.prop();
}

// Hangs washing on a line from z = -0.5 to 0.5.
class LaundryLine {
public:
    LaundryLine() {
        // Hang bends a shape at its corners alone, so one long strip would be straight. Six
        // stretches follow the sag closely enough, from z = -0.5 to 0.5.
        constexpr int kStretches = 6;
        constexpr float kStretch = 1.0f / kStretches;
        for (int i = 0; i < kStretches; ++i) {
            Hang(i * kStretch - 0.5f, Slate,
                 {{0, -0.006f}, {kStretch, -0.006f}, {kStretch, 0.006f}, {0, 0.006f}});
        }
    }

    LaundryLine& Sheet(float z, float width, float length, Surface cloth) {
        // The lower corners are drawn in and uneven, so the cloth does not look like a perfect
        // rectangle. A sheet 0.32 wide and 0.27 long has them at 0.15 and -0.16 along the line,
        // and at 0.27 and 0.26 down.
        const float half = width / 2;
        return Hang(z, cloth,
                    {{-half, 0}, {half, 0}, {0.94f * half, length}, {-half, 0.96f * length}});
    }

    LaundryLine& Shirt(float z, Surface cloth) {
        Sheet(z, 0.11f, 0.19f, cloth);
        // The sleeves start at 0.05, inside the body's half width of 0.055, so they overlap it.
        // The sign of side mirrors them.
        for (const float side : {-1.0f, 1.0f}) {
            Hang(z, cloth,
                 {{side * 0.05f, 0},
                  {side * 0.1f, 0.05f},
                  {side * 0.08f, 0.09f},
                  {side * 0.05f, 0.065f}});
        }
        return *this;
    }

    LaundryLine& Trousers(float z, Surface cloth) {
        // The outline begins at the inward corner between the legs. From there a fan of triangles
        // stays within the cloth, while from a hem it would bridge the gap.
        return Hang(z, cloth,
                    {{0, 0.08f},
                     {-0.018f, 0.25f},
                     {-0.066f, 0.25f},
                     {-0.05f, 0},
                     {0.05f, 0},
                     {0.066f, 0.25f},
                     {0.018f, 0.25f}});
    }

    LaundryLine& Dress(float z, Surface cloth) {
        // This too begins at an inward corner, one side of the waist. Narrow shoulders lie above
        // it and the wide hem below.
        return Hang(z, cloth,
                    {{0.03f, 0.09f},
                     {0.09f, 0.26f},
                     {-0.09f, 0.26f},
                     {-0.03f, 0.09f},
                     {-0.042f, 0},
                     {0.042f, 0}});
    }

    LaundryLine& Sock(float z, Surface cloth) {
        // The first corner is the bend at the ankle, and the foot points towards greater z.
        return Hang(z, cloth,
                    {{0.015f, 0.075f},
                     {0.04f, 0.095f},
                     {0.03f, 0.12f},
                     {-0.015f, 0.1f},
                     {-0.015f, 0},
                     {0.015f, 0}});
    }

    MeshPtr Take() { return kit_.Take(); }

private:
    // The outline is given along the line from z, and down from it.
    LaundryLine& Hang(float z, Surface cloth, std::initializer_list<float2> outline) {
        constexpr float kSag = 0.06f;
        std::vector<float3> corners;
        for (const float2& point : outline) {
            const float along = z + point.x;
            // A parabola that is 0 at both ends of the line and -0.06 in the middle: at 0.25
            // along, 0.06 * (4 * 0.0625 - 1) = -0.045. Every corner takes the sag at its own
            // place, so top edges follow the line. Beyond 0.5 either way the curve would rise
            // above the ends.
            corners.emplace_back(0, kSag * (4 * along * along - 1) - point.y, along);
        }
        kit_.Face(corners, kRight, cloth);
        return *this;
    }

    MeshKit kit_;
};

}  // namespace

Prop* GarlandHook(const WorldMaterials& materials) {
    // This part and the copy given to Hook name the same node, so the renderer, the wire and its
    // claim all end up on one template.
    const TemplatePart garland(materials, "Garland", kAlways);
    // The renderer starts without a mesh, and has just the material for the flags.
    garland.node().Add<MeshRenderer>(nullptr, materials.flags);
    garland.node().Add<Props::PropWireFlagMesh>().uv = WorldMaterials::kFlagUv;
    return Hook(materials, "Garland hook", Chance(0.36f), garland, 1.42f);
}

// The template has a mesh, so that its instances grow and shrink.
Prop* LaundryHook(const WorldMaterials& materials) {
    const TemplatePart line(materials, "Laundry", kAlways);
    // With nothing hung on it, this is the bare line.
    line.node().Add<MeshRenderer>(LaundryLine().Take(), materials.cloth);
    line.node().Add<Props::PropWireItalianMesh>();
    return Hook(materials, "Laundry hook", Chance(0.55f), line, 1.15f);
}

// Four loads of washing, each on a line of its own. Places are chosen so that neighbours don't
// overlap: the red socks span 0.295 to 0.35 and 0.365 to 0.42.
std::vector<MeshPtr> LaundryMeshes() {
    return {
        LaundryLine()
            .Shirt(-0.27f, White)
            .Trousers(-0.06f, Blue)
            .Shirt(0.15f, BlockPaint)
            .Sock(0.31f, Red)
            .Sock(0.38f, Red)
            .Take(),
        LaundryLine()
            .Sheet(-0.19f, 0.32f, 0.27f, White)
            .Sheet(0.1f, 0.18f, 0.2f, BlockPaint)
            .Sheet(0.3f, 0.14f, 0.14f, Cloth)
            .Take(),
        LaundryLine()
            .Sock(-0.35f, Yellow)
            .Dress(-0.19f, Pink)
            .Shirt(0.04f, SkyBlue)
            .Dress(0.27f, BlockPaint)
            .Take(),
        LaundryLine()
            .Trousers(-0.28f, Brown)
            .Sheet(-0.09f, 0.15f, 0.22f, Yellow)
            .Sock(0.05f, White)
            .Sock(0.12f, Teal)
            .Shirt(0.29f, Cloth)
            .Take(),
    };
}

}  // namespace Vellmark::Furniture
