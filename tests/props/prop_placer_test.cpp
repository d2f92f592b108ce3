// The placer's rules, on templates made for the purpose.
#include "props/prop_placer.h"

#include <set>

#include "content/materials.h"
#include "content/modules/library.h"
#include "engine/gfx/mesh_renderer.h"
#include "graph/graph.h"
#include "modules/module_container.h"
#include "modules/module_math.h"
#include "props/prop.h"
#include "props/prop_collider.h"
#include "props/prop_mesh_animator.h"
#include "props/prop_modifiers.h"
#include "props/prop_node.h"
#include "props/prop_wire.h"
#include "props/xorshift_random.h"
#include "support/captured_log.h"
#include "support/placed_props.h"
#include "support/test_world.h"

namespace Vellmark::Props {
namespace {

using Layer = PropCollider::Layer;

// Every u is 0.5, so its whole part is 0 until a colour is put there. The test of the colouring
// reads that whole part as the colour number.
MeshPtr Triangle() {
    return std::make_shared<Mesh>(MeshData{.positions = {kRight, kUp, kForward},
                                           .uv0 = std::vector(3, float2(0.5f)),
                                           .triangles = {0, 1, 2}});
}

// Each call makes a separate template, with one box centred on its root. All are called "Thing",
// the name that the log and ShownProps are later asked for.
Node& NewTemplate(Layer layer = Layer::Object, float3 size = float3(1)) {
    Node& root = Scene::Instance()->AddTemplate("Thing");
    root.Add<Prop>();
    root.Add<PropNode>();
    root.Add<PropCollider>(layer, Bounds::FromCenterSize({}, size));
    return root;
}

// Props are put straight into the placer, without a town to place them, so that a test controls
// position, priority and order. Put prepares an instance, Show also has it checked against those
// already there, and Return hands it back to the placer.
class PropRules : public testing::Test, public TestWorld {
protected:
    PropPlacer& placer() { return *world().propPlacer; }

    // As a placement leaves it, before it is first checked.
    PropNode& Put(const Node& source, float3 position, float priority, float yaw = 0) {
        Node& instance = placer().GetProp(source.Get<Prop>(), world().node()).node();
        instance.SetActive(false);
        instance.SetLocalPose(position, AxisRotation(kUp, yaw), float3(1));
        PropNode& node = instance.Get<PropNode>();
        // The placer can hand out an instance that was used before, so the priority and the hide
        // count of its former use are overwritten here.
        node.priority = priority;
        node.hideCount = 0;
        return node;
    }

    // The check can also change props shown earlier: a stronger newcomer hides them, and what they
    // had hidden may come back. The order of calls is therefore part of a test.
    PropNode& Show(const Node& source, float3 position, float priority = 0, float yaw = 0) {
        PropNode& node = Put(source, position, priority, yaw);
        placer().RecursiveCheck(node);
        return node;
    }

    // Returning a prop rechecks what it had hidden, so its neighbours can appear or vanish within
    // this call. The instance may then be handed out again by the next Put, and the reference must
    // no longer be read as the old prop.
    void Return(const PropNode& node) { placer().ReturnProp(node.node().Get<Prop>()); }
};

TEST(XorshiftRandom, DrawsFromTheStateBeforeEachStep) {
    // From a seed of 1 the states are 270369, 67634689 and 2647435461.
    XorshiftRandom random(1);
    // The float is made of the state's upper 23 bits: 270369 >> 9 is 528, and 528 / 8388608 is
    // about 0.000063.
    EXPECT_EQ(random.NextFloat(), static_cast<float>(270369 >> 9) / (1 << 23));
    EXPECT_TRUE(random.NextBool());
    // The state is scaled, not divided with remainder: 2647435461 / 2^32 * 1000 is 616.4, cut to
    // 616, where the remainder would be 461.
    EXPECT_EQ(random.NextInt(1000), 616);
    // Minus zero hashes as zero. The bits of 1, 0x3F800000, shifted left by two give 0xFE000000;
    // those of -2, 0xC0000000, shifted right by two with the sign kept give 0xF0000000.
    EXPECT_EQ(XorshiftRandom::Hash({-0.0f, 1, -2}), static_cast<int32_t>(0xFE000000 ^ 0xF0000000));
}

TEST_F(PropRules, TheStrongerShowsAndTheWeakerComesBack) {
    const Node& thing = NewTemplate();
    PropNode& weak = Show(thing, {0, 0, 0}, 1);
    // The boxes are 1 wide and 0.8 apart, so each overlaps only its direct neighbour. The strong
    // one hides the middle one, and the weak one, 1.6 away from the strong, is then free to show.
    PropNode& middle = Show(thing, {0.8f, 0, 0}, 2);
    EXPECT_FALSE(weak.turnedOn);
    PropNode& strong = Show(thing, {1.6f, 0, 0}, 3);
    EXPECT_TRUE(weak.turnedOn && !middle.turnedOn && strong.turnedOn);
    EXPECT_FALSE(Show(thing, {2.4f, 0, 0}, 2.5f).turnedOn);

    Return(strong);
    EXPECT_TRUE(!weak.turnedOn && middle.turnedOn);
    EXPECT_TRUE(ArePropsSound(world()));
    EXPECT_EQ(&Put(thing, {}, 0), &strong) << "it is used again";
}

// The part first shows in the midst of the propagation, and takes a place among the overlaps that
// are still to be checked.
TEST_F(PropRules, ALinkMadeDuringAPropagationHidesNoneFromIt) {
    Node& withPart = NewTemplate();
    Node& part = withPart.AddChild("Part");
    part.SetLocalPosition({2, 0, 0});
    part.Add<PropNode>();
    part.Add<PropCollider>(Layer::Object, Bounds::FromCenterSize({}, float3(0.2f)));
    const Node& thing = NewTemplate();

    Show(thing, {0.9f, 0, 0}, 2);
    PropNode& last = Show(thing, {2.6f, 0, 0}, 3);
    PropNode& waiting = Put(withPart, {0, 0, 0}, 1);
    PropNode& waitingPart = *waiting.children()[0];
    // Put resets the root's count only. The part starts with a count of one and inactive, held
    // back until its parent shows.
    waitingPart.hideCount = 1;
    waitingPart.node().SetActive(false);
    placer().RecursiveCheck(waiting);

    // This box spans 1.25 to 2.25 and meets the first thing (0.4 to 1.4), the part (1.9 to 2.1)
    // and the last (2.1 to 3.1). Hiding the first frees the waiting prop, whose part then links to
    // this same box; the last must still be reached and hidden.
    Show(thing, {1.75f, 0, 0}, 4);
    EXPECT_TRUE(waiting.turnedOn);
    EXPECT_FALSE(last.turnedOn);
    EXPECT_TRUE(ArePropsSound(world()));
}

TEST_F(PropRules, OnlySomeLayersMeet) {
    using enum Layer;
    // Each pair is listed in one order, and the check below looks it up both ways round. Layers
    // missing here must leave each other shown even at the very same place.
    const std::set<std::pair<Layer, Layer>> meeting{{Object, Object}, {Object, Path},
                                                    {Object, Step},   {Door, Door},
                                                    {InWall, InWall}, {Step, Step}};
    // Anchor is left out of the outer list: it is tried against the other layers as the stronger
    // one, and two anchors together have a test of their own below.
    for (const Layer a : {Object, Door, Path, InWall, Step, Unclear6, Self}) {
        for (const Layer b : {Object, Door, Path, Anchor, InWall, Step, Unclear6, Self}) {
            const PropNode& weak = Show(NewTemplate(a), {}, 1);
            const PropNode& strong = Show(NewTemplate(b), {}, 2);
            EXPECT_EQ(!weak.turnedOn, meeting.contains({a, b}) || meeting.contains({b, a}));
            Return(weak);
            Return(strong);
        }
    }
}

TEST_F(PropRules, ABoxIsListedInTheCellsThatItReachesInto) {
    // The box fills x from 2 to 4 exactly and is listed once, so a face that merely touches the
    // next cell does not count.
    const PropNode& flush = Show(NewTemplate(Layer::Object, {2, 1, 1}), {3, 1, 1});
    EXPECT_EQ(placer().colliderDict.size(), 1u);
    Return(flush);

    // Its bounds span four cells.
    const PropNode& slanted =
        Show(NewTemplate(Layer::Object, {2, 1, 0.1f}), {2.3f, 1, 2.3f}, 0, 45);
    EXPECT_EQ(placer().colliderDict.size(), 3u);
    // The thin plate runs along the diagonal x + z = 4.6 and passes clear of this cell, although
    // its bounds reach into it.
    EXPECT_FALSE(placer().colliderDict.contains({0, 0, 0}));
    Return(slanted);
    EXPECT_TRUE(AreAllPropsPutAway(world()));
}

TEST_F(PropRules, AnchorsLinkWhenTheyFaceEachOtherAndAreOfAKind) {
    const auto newAnchor = [] {
        Node& hook = NewTemplate(Layer::Anchor, float3(2));
        // The source wire is what makes the kind: every call adds a wire of its own, so anchors
        // from two calls never match.
        hook.Add<PropWireAnchor>().srcWire = &NewTemplate().Add<PropWire>();
        return &hook;
    };
    const Node *kind = newAnchor(), *otherKind = newAnchor();
    // All these positions overlap the first anchor's box, so a missing link comes from the kind or
    // the direction. The last one lies 45 degrees off the line the first faces along.
    const struct {
        const Node* source;
        float3 position;
        float yaw;
        bool links;
    } cases[]{{kind, {1, 0, 0}, 0, true},       {kind, {1, 0, 0}, 180, false},
              {otherKind, {1, 0, 0}, 0, false}, {kind, {-1, 0, 0}, 0, false},
              {kind, {1, 0, 0}, 65, false},     {kind, {1.5f, 0, 1.5f}, 0, false}};
    const PropNode& first = Show(*kind, {}, 0, 180);
    for (const auto& [source, position, yaw, links] : cases) {
        const PropNode& second = Show(*source, position, 0, yaw);
        // The count is compared with a bool, so it must be exactly 1 or 0. Returning the second
        // anchor has to drop its link, or later cases would count it too.
        EXPECT_EQ(first.anchors().size(), links) << position.x << " " << yaw;
        EXPECT_TRUE(first.turnedOn && second.turnedOn);
        Return(second);
    }
}

TEST_F(PropRules, AHideCountBelowZeroIsReported) {
    PropNode& node = Put(NewTemplate(), {}, 0);
    const CapturedLog log;
    placer().ChangeHideCount(node, false);
    // The count is an unsigned byte, so lowering it from 0 wraps to 255. Being above zero, it then
    // keeps the node hidden in the check that follows.
    EXPECT_EQ(log.errors, std::vector<std::string>{"node.hideCount = 255 Thing"});
    EXPECT_FALSE(placer().RecursiveCheck(node));
}

TEST_F(PropRules, AContainerWithoutAKnownPieceIsReportedAndSkipped) {
    Add({0, 0}, 1);
    Settle();
    const Node& container = *ShownProps(world(), "Window").front()->parent();
    auto& qube = container.parent()->Get<Graphs::Qube>();
    const int props = container.childCount();
    placer().RemovePropsFromContainer(container.Get<Graphs::ModuleContainer>());
    // One of the two added containers meets the unknown decor number 9999 and the other has no
    // module at all, which makes two reports. The first container must still get back as many
    // props as it had before the removal.
    qube.possibleModules.push_back({{}, Modules::OrientedModule::OfDecor(9999)});
    for (int i = 0; i < 2; ++i) qube.node().AddChild().Add<Graphs::ModuleContainer>();

    const CapturedLog log;
    placer().PlacePropsInQube(qube);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(container.childCount(), props);
}

TEST_F(PropRules, AGarlandSagsAndTakesTheColoursOfItsEnds) {
    Node& garland = root().AddChild();
    const MeshRenderer& renderer = garland.Add<MeshRenderer>();
    PropWireFlagMesh& flags = garland.Add<PropWireFlagMesh>();
    flags.uv = {0.1f, 0, 0.6f, 0};
    PropWireAnchor left, right;
    left.voxelType = 2;
    right.voxelType = static_cast<uint8_t>(VoxelType::Ground);
    PropWire wire;
    wire.anchor0 = &left;
    wire.anchor1 = &right;

    flags.Setup(world(), wire, 1);
    const MeshData& ribbon = renderer.mesh()->data();
    ASSERT_EQ(ribbon.vertexCount(), 48);
    // There are twelve cross-sections of four vertices, and eleven stretches between them of four
    // triangles each: 12 * 4 = 48 and 11 * 12 = 132. Section 5 lies beside the lowest point, and
    // section 11 is the far end, half the length from the centre.
    EXPECT_EQ(ribbon.indexCount(), 132);
    EXPECT_NEAR(ribbon.positions[4 * 5].y, -0.12f, 1e-5f);
    EXPECT_LT(glm::distance(ribbon.positions[4 * 11], float3(0, 0, 0.5f)), 1e-5f);
    // The whole part of u is the colour and the rest comes from flags.uv: 2.1 and 2.6 carry the
    // left end's colour 2, while the Ground end counts as colour 0.
    const float expectedU[]{0.1f, 2.1f, 2.6f, 0.6f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ribbon.uv0[4 * i].x, expectedU[i]);

    flags.Reset(world(), garland);
    flags.Setup(world(), wire, 0.05f);
    EXPECT_EQ(renderer.mesh(), nullptr) << "too short for a flag";
}

class PropGrowth : public PropRules {
protected:
    // The member below is initialised before this body runs, so the template exists when it gets
    // its mesh.
    PropGrowth() { thing.Add<MeshRenderer>(Triangle(), WorldMaterials().prop); }

    const Node& shrinking() { return world().propMeshAnimator->node(); }

    Node& thing = NewTemplate();
};

TEST_F(PropGrowth, ACopyGrowsInAndShrinksOut) {
    const PropNode& prop = Show(thing, {1, 2, 3});
    const MeshRenderer& own = prop.node().Get<MeshRenderer>();
    RunFrames(3);
    const Node& copy = prop.node().child(0);
    EXPECT_FALSE(own.enabled());
    EXPECT_EQ(copy.Get<MeshRenderer>().mesh(), own.mesh());
    // The distance to full size shrinks by the same factor each frame. Were the factor 0.8, three
    // frames would leave 0.512 of it, a scale of 0.488.
    EXPECT_NEAR(copy.localScale().x, 1 - std::pow(world().expTFast, 3), 1e-4f);
    RunSeconds(0.5f);
    EXPECT_TRUE(own.running());
    EXPECT_EQ(prop.node().childCount(), 0);

    Return(prop);
    RunFrames(3);
    ASSERT_EQ(shrinking().childCount(), 1);
    EXPECT_EQ(shrinking().child(0).position(), float3(1, 2, 3));
    EXPECT_NEAR(shrinking().child(0).localScale().x, std::pow(world().expTFast, 3), 1e-4f);
    RunSeconds(0.5f);
    EXPECT_EQ(shrinking().childCount(), 0);
}

TEST_F(PropGrowth, ALikeMeshNearbyGlidesOver) {
    // The cases lie just inside and outside the limits, about 0.7 in distance and 60 degrees in
    // turn.
    const struct {
        float3 position;
        float yaw;
        bool glides;
    } cases[]{{{0.69f, 0, 0}, 59, true},
              {{-0.69f, 0, 0}, 0, true},
              {{0, 0, 0.71f}, 0, false},
              {{}, 61, false}};
    for (const auto& [position, yaw, glides] : cases) {
        const PropNode* former[]{&Show(thing, {5, 0, 0}), &Show(thing, {}),
                                 &Show(thing, {-5, 0, 0})};
        RunSeconds(0.6f);
        for (const PropNode* prop : former) Return(*prop);

        const PropNode& prop = Show(thing, position, 0, yaw);
        const Node& copy = prop.node().child(0);
        // A glide takes one of the three shrinking copies over, so two remain, and the new copy
        // starts at full size in the former place. Otherwise it starts at zero size in its own
        // place.
        EXPECT_EQ(shrinking().childCount(), glides ? 2 : 3);
        EXPECT_NEAR(copy.localScale().x, glides ? 1 : 0, 1e-5f);
        EXPECT_LT(glm::distance(copy.position(), glides ? float3(0) : position), 1e-5f);
        Return(prop);
        RunSeconds(0.6f);
    }
}

TEST_F(PropGrowth, NothingGrowsOrShrinksDuringALoad) {
    const PropNode& growing = Show(thing, {});
    // The prop is still growing when the load begins, and no frame runs afterwards, so the checks
    // see what Return and Show do at once.
    world().New();
    Return(growing);
    const PropNode& again = Show(thing, {});
    EXPECT_EQ(shrinking().childCount(), 0);
    EXPECT_EQ(again.node().childCount(), 0);
    EXPECT_TRUE(again.node().Get<MeshRenderer>().running());
}

// One prop in the middle of every cell, coloured by corner 3 of the cell's module. It is a
// vane that varies, and is barred from blocks of type 1.
Modules::ModuleLibrary LibraryOfVanes(const WorldMaterials& materials) {
    Node& thing = NewTemplate(Layer::Self);
    // Bit 1 is clear, and the types repeat every four colours, so colours 1, 5, 9 and 13 are
    // barred.
    thing.Get<Prop>().voxelTypeMask = 0b1101;
    Node& body = thing.AddChild("Body");
    body.Add<MeshRenderer>(Triangle(), materials.prop);
    body.Add<PropColoredMesh>();
    PropTransformer& varied = body.Add<PropTransformer>();
    varied.scaleVariance = 1;
    varied.rotationVariance = 90;
    WindVane& vane = thing.Add<WindVane>();
    vane.compass = &thing.AddChild("Compass");
    vane.rotator = &thing.AddChild("Rotator");

    Modules::ModuleLibrary library = BuildModuleLibrary(materials);
    for (DecorModule& decor : library.decorModules) decor.propPlacements.clear();
    for (Module& module : library.modules) {
        module.propPlacements = {PropPlacement::Pack(&thing.Get<Prop>(), {})};
        module.propPlacements[0].corner = 3;
    }
    return library;
}

TEST(PropPlacing, ColoursMasksAndVariesInstancesThatWereUsedBefore) {
    TestWorld test(LibraryOfVanes);
    std::set<int> colors;
    // Blocks are removed at the end of each round, so later rounds get used instances, whose old
    // colour, scale and turn must not show through.
    for (int color = 14; color >= 0; --color) {
        for (const int height : {1, 2}) test.Add({0, 0}, height, static_cast<VoxelType>(color));
        for (const int height : {1, 2}) test.Add({9, 0}, height, static_cast<VoxelType>(color));
        test.Settle();
        for (const Node* prop : ShownProps(test.world(), "Thing")) {
            const auto& container = prop->parent()->Get<Graphs::ModuleContainer>();
            const Orientation& turn =
                ModuleMath::orientations[container.orientedModule.orientation()];
            // Corner 3 is counted in the module's own frame. The container may be turned, so the
            // orientation's table gives the corner where that value really lies.
            const int block = container.cornerValues[turn.cornerTransform1[3]];
            const Node& body = *prop->Find("Body");
            const int shown = static_cast<int>(body.Get<MeshRenderer>().mesh()->data().uv0[0].x);
            EXPECT_NE(block % 4, 1);
            EXPECT_EQ(shown, block < kPaletteColorCount ? block : 0);
            EXPECT_LE(std::abs(std::log2(body.localScale().x)), 1);
            EXPECT_NEAR(EulerAngles(prop->Find("Rotator")->rotation()).y, 23.5f, 0.01f);
            colors.insert(shown);
        }
        for (const int2& plot : {int2(0, 0), int2(9, 0)}) {
            for (const int height : {1, 2}) test.Remove(plot, height);
        }
    }
    // Fifteen colours less the four barred ones leave eleven.
    EXPECT_EQ(colors.size(), 11u);
}

}  // namespace
}  // namespace Vellmark::Props
