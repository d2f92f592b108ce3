/*
 * Checks the life of nodes and components: the order of hooks, changes made in the middle of a
 * walk, routines, parents and siblings, copies of templates, searches by interface and the
 * conventions of rotations. Most of the hook tests hang Witness components in the tree, which
 * append "name hook" to one journal shared by the test. A test changes the tree or runs frames,
 * then takes the journal and compares it as a whole, so a missing, extra or misplaced call fails.
 * Take empties the journal, so each check covers what came after the one before.
 */
#include "engine/scene/scene.h"

#include <random>

#include <gmock/gmock.h>

#include "engine/scene/signal.h"
#include "support/captured_log.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Writes every hook into a journal, and may do something more in one of them.
class Witness final : public Component {
public:
    explicit Witness(Journal& journal) : journal_(&journal) {}

    // Keyed by the word that is noted, such as "awake" or "routine". This is how a test changes
    // the scene, or throws, from inside a hook.
    std::map<std::string, std::function<void()>> during;

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnApplicationQuit() override { Note("quit"); }

    // Notes one step and then waits, so Count(2) notes at once when started, again in the next
    // frame, and ends when it is resumed after that.
    Routine Count(int steps) {
        for (int step = 0; step < steps; ++step) {
            Note("routine");
            co_await NextFrame();
        }
    }

private:
    void Note(const std::string& hook) {
        // The entry is written before the extra action runs, so the journal has it even when the
        // action throws.
        journal_->push_back(node().name() + " " + hook);
        if (during.contains(hook)) during[hook]();
    }

    // A copy of the component keeps the same pointer and writes into the same journal, which the
    // template test relies on.
    Journal* journal_;
};

class SceneTest : public testing::Test, public TestEngine {
protected:
    Witness& AddWitness(Node& parent, const std::string& name) {
        return parent.AddChild(name).Add<Witness>(journal);
    }

    // The entries since the last call that end in `hook`.
    Journal Take(std::string_view hook = "") {
        // Entries that do not match are dropped as well and are not kept for a later call.
        Journal taken = std::exchange(journal, {});
        std::erase_if(taken, [&](const std::string& entry) { return !entry.ends_with(hook); });
        return taken;
    }

    Journal journal;
};

TEST_F(SceneTest, CallsTheHooksInOrder) {
    // Long enough for one fixed step in each of the two frames, which the expected lists count on.
    clock().frameSeconds = 0.021;
    Witness* first = nullptr;
    // The function builds the scene during the load, and no hook may run before it returns.
    // LoadAsync by itself does not load; the next frame does.
    Scene::Instance()->Define("Main", [&](Node& scene) {
        first = &AddWitness(scene, "a");
        AddWitness(first->node(), "b");
        // A disabled component on an active node still wakes, but gets no enable, start or update.
        // One on an inactive node does not even wake.
        AddWitness(scene, "off").SetEnabled(false);
        AddWitness(scene, "inactive").node().SetActive(false);
        EXPECT_THAT(journal, IsEmpty());
    });
    Scene::Instance()->LoadAsync("Main");
    EXPECT_FALSE(Scene::Instance()->IsLoaded("Main"));
    RunFrames();
    EXPECT_TRUE(Scene::Instance()->IsLoaded("Main"));
    // Waking and enabling go together, node by node and parent before child. Each later hook runs
    // through all the components before the next hook begins.
    EXPECT_THAT(Take(), ElementsAre("a awake", "a enable", "b awake", "b enable", "off awake",
                                    "a start", "b start", "a fixed", "b fixed", "a update",
                                    "b update", "a late", "b late"));

    // The routine runs up to its first wait inside StartRoutine, so its entry comes before the
    // frame. It is resumed between the updates and the late updates.
    first->StartRoutine(first->Count(2));
    first->node().child(0).SetActive(false);
    RunFrames();
    engine().Quit();
    // Quitting reaches each component that has woken, even "b" and "off", which are not running,
    // but not "inactive".
    EXPECT_THAT(Take(), ElementsAre("a routine", "b disable", "a fixed", "a update", "a routine",
                                    "a late", "a quit", "b quit", "off quit"));
}

TEST_F(SceneTest, ANodeThatHidesItselfOnWakingKeepsItsChildrenAsleep) {
    Node& holder = root().AddChild();
    // Under an inactive holder the family can be put together without waking anything.
    holder.SetActive(false);
    Witness& owner = AddWitness(holder, "owner");
    // Hiding the node from its own awake must cut the walk short: no enable for the owner, and
    // nothing for the child. Showing it later goes on from there, without a second awake.
    owner.during["awake"] = [&] { owner.node().SetActive(false); };
    AddWitness(owner.node(), "child");
    holder.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("owner awake"));
    owner.node().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("owner enable", "child awake", "child enable"));
}

TEST_F(SceneTest, TheSceneMayChangeDuringAWalk) {
    Node& pool = root().AddChild("pool");
    pool.SetActive(false);
    Witness& a = AddWitness(root(), "a");
    Witness& b = AddWitness(root(), "b");
    Witness& c = AddWitness(root(), "c");
    Witness& d = AddWitness(root(), "d");
    Witness& pooled = AddWitness(pool, "pooled");
    // In the middle of the updates, b moves to an inactive parent and must be passed over in this
    // same frame. The pooled one becomes active but has to wait for the next frame.
    a.during["update"] = [&] {
        b.node().SetParent(pool);
        pooled.node().SetParent(root());
        a.SetEnabled(false);
    };
    c.during["update"] = [&] { c.node().SetActive(false); };
    // An exception is logged and does not end the walk or disable the component: d throws in both
    // frames, which gives two errors.
    d.during["update"] = [&] { throw std::runtime_error("stumbled"); };
    const CapturedLog log;

    RunFrames();
    EXPECT_THAT(Take("update"), ElementsAre("a update", "c update", "d update"));
    RunFrames();
    EXPECT_THAT(Take("update"), ElementsAre("d update", "pooled update"));
    EXPECT_THAT(log.errors, ElementsAre("stumbled", "stumbled"));
}

TEST_F(SceneTest, ARoutineStopsWithItsNodeAndEndsAtAnException) {
    Witness& stopped = AddWitness(root(), "stopped");
    Witness& failing = AddWitness(root(), "failing");
    stopped.StartRoutine(stopped.Count(9));
    failing.StartRoutine(failing.Count(9));
    // Switching the node off ends its routine for good; switching it on again does not resume it.
    stopped.node().SetActive(false);
    stopped.node().SetActive(true);
    // Set after the routine's first step, so it is the second that throws. The Take below discards
    // the entries of both first steps.
    failing.during["routine"] = [] { throw std::runtime_error("stumbled"); };
    Take();
    const CapturedLog log;
    RunFrames(3);
    EXPECT_THAT(Take("routine"), ElementsAre("failing routine"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SceneTest, SiblingIndicesStayTrueUnderRandomMoves) {
    std::array<Node*, 2> parents{&root().AddChild(), &root().AddChild()};
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) nodes.push_back(&parents[0]->AddChild());
    // A fixed seed, so a failure comes back at the same step.
    std::mt19937 random(3);
    for (int step = 0; step < 2000; ++step) {
        Node& node = *nodes[random() % nodes.size()];
        node.SetParent(*parents[random() % 2]);
        // Read after the move, when the parent has at least this node as a child, so the remainder
        // is never taken by zero.
        const int wanted = static_cast<int>(random() % node.parent()->childCount());
        node.SetSiblingIndex(wanted);
        ASSERT_EQ(&node.parent()->child(wanted), &node);
        // Another node is checked because a move shifts the indices of siblings that were not
        // touched themselves.
        const Node& other = *nodes[random() % nodes.size()];
        ASSERT_EQ(&other.parent()->child(other.siblingIndex()), &other);
    }
    // Putting a node under its own child would close a loop, so it must be refused.
    EXPECT_THROW(parents[0]->SetParent(parents[0]->AddChild()), std::logic_error);
}

TEST_F(SceneTest, PosesFollowParentsAndSurviveAMove) {
    Node& parent = root().AddChild();
    Node& child = parent.AddChild();
    child.SetLocalPose({1, 0, 0}, EulerRotation({10, 20, 30}), {1, 2, 3});
    EXPECT_EQ(child.position(), float3(1, 0, 0));
    parent.SetLocalPose({0, 5, 0}, EulerRotation({0, 90, 0}), float3(2));
    // Scaling by 2 gives (2, 0, 0), a quarter turn about y takes that to (0, 0, -2), and the
    // parent's place adds 5 to y.
    EXPECT_LT(glm::distance(child.position(), float3(0, 5, -2)), 1e-5f);

    // Into and out of a mirror.
    Node& mirror = root().AddChild();
    // The mirror's scales are 1 in size, so the child's pose under it can still be held as a
    // position, a rotation and a scale.
    mirror.SetLocalPose({3, 1, 4}, EulerRotation({0, 35, 0}), {-1, 1, 1});
    const float3 point = child.TransformPoint({1, 2, 3});
    for (Node* next : {&mirror, &root()}) {
        child.SetParent(*next, Keep::WorldPose);
        EXPECT_LT(glm::distance(child.TransformPoint({1, 2, 3}), point), 1e-4f);
    }
}

class Bell final : public Component {
public:
    Signal<int> rung;
    Bell* partner = nullptr;
    std::vector<Node*> places;
    int heard = 0;

    void Hear(int times) { heard += times; }
    // After copying, these still refer to the source. Those that point into the copied tree are
    // turned to the copies, while others, such as the root in places, stay as they are.
    void Relink(const CopyMap& copies) override { copies.Relink(rung, partner, places); }
};

TEST_F(SceneTest, ACopyOfATemplatePointsAtItself) {
    Node& source = Scene::Instance()->AddTemplate("Prefabs/Belfry");
    Bell& bell = source.Add<Bell>();
    bell.partner = &source.AddChild("small").Add<Bell>();
    bell.places = {&bell.partner->node(), &root()};
    // A bound component is carried over to its copy, while the plain subscription below must not
    // be.
    bell.rung.Bind(*bell.partner, &Bell::Hear);
    bell.rung.Subscribe([](int) { ADD_FAILURE() << "a subscription was copied"; });
    AddWitness(source, "witness");
    EXPECT_THAT(Take(), IsEmpty());

    Node& copy = Scene::Instance()->FindTemplate("Prefabs/Belfry")->Instantiate(root());
    // Rings the copy alone, so its partner hears 3 and the source's partner still has 0.
    copy.Get<Bell>().rung(3);
    EXPECT_EQ(copy.name(), "Belfry");
    EXPECT_EQ(copy.Get<Bell>().partner, &copy.Find("small")->Get<Bell>());
    EXPECT_THAT(copy.Get<Bell>().places, ElementsAre(copy.Find("small"), &root()));
    EXPECT_EQ(copy.Get<Bell>().partner->heard, 3);
    EXPECT_EQ(bell.partner->heard, 0);
    EXPECT_THAT(Take(), ElementsAre("witness awake", "witness enable"));
}

// Interfaces that lie at different places in the components that have them.
template <int N>
struct Facet {
    virtual ~Facet() = default;
    // Tells which base a pointer landed on: with a wrong offset it would read another number, or
    // something that is none.
    int n = N;
};

class ManySided final : public Component,
                        public Facet<1>,
                        public Facet<2>,
                        public Facet<3>,
                        public Facet<4>,
                        public Facet<5>,
                        public Facet<6>,
                        public Facet<7> {
public:
    explicit ManySided(int id = 0) : id(id) {}
    int id;
};

// Facet<2> comes first among the facets here but second in ManySided, so an offset learnt from one
// class is wrong for the other.
class OneSided final : public Component, public Facet<2> {};

template <int N>
void ExpectFacets(const Node& node, const std::vector<Component*>& having) {
    std::vector<Facet<N>*> found;
    // The results must come in the order in which the components were added. dynamic_cast gives
    // the address each of them has to have.
    node.Collect(found);
    ASSERT_EQ(found.size(), having.size()) << N;
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i], dynamic_cast<Facet<N>*>(having[i])) << N;
        EXPECT_EQ(found[i]->n, N);
    }
}

// Each search is made twice, so that the second finds what the first learnt. Seven interfaces of
// one class are more than it keeps.
TEST_F(SceneTest, SearchesForAnInterfaceFindItWhereItLies) {
    Node& node = root().AddChild("faces");
    Component& first = node.Add<ManySided>(1);
    Component& lone = node.Add<OneSided>();
    Component& second = node.Add<ManySided>(2);
    for (int round = 0; round < 2; ++round) {
        ExpectFacets<1>(node, {&first, &second});
        ExpectFacets<2>(node, {&first, &lone, &second});
        ExpectFacets<3>(node, {&first, &second});
        ExpectFacets<4>(node, {&first, &second});
        ExpectFacets<5>(node, {&first, &second});
        ExpectFacets<6>(node, {&first, &second});
        ExpectFacets<7>(node, {&first, &second});
        // The root has no facet of its own, and the search must not go down to its children.
        EXPECT_EQ(root().TryGet<Facet<2>>(), nullptr);
    }
    Node& copy = node.Instantiate(root());
    EXPECT_EQ(copy.Get<Facet<7>>().n, 7);
    // Get returns the first match, so the copy's component carries the id of the first ManySided.
    EXPECT_EQ(dynamic_cast<ManySided&>(copy.Get<Facet<6>>()).id, 1);
}

TEST(RotationTest, KeepsTheConventions) {
    const auto near = [](float3 a, float3 b) { return glm::distance(a, b) < 1e-3f; };
    // The three angles of 90 below can be traced with these rules: z takes right to up, x takes up
    // to forward, and y takes forward back to right.
    EXPECT_TRUE(near(EulerRotation({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(near(EulerRotation({90, 0, 0}) * kForward, -kUp));
    // About z first, then x, then y.
    EXPECT_TRUE(near(EulerRotation({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(near(EulerAngles(EulerRotation({20, 300, 45})), {20, 300, 45}));
    // Straight up and down are the hard cases, because the direction then lies along the up axis
    // and the two give no sideways axis.
    for (const float3& forward : {float3(1, 2, -3), kUp, -kUp}) {
        EXPECT_TRUE(near(LookRotation(forward) * kForward, glm::normalize(forward)));
    }
    EXPECT_EQ(LookRotation(float3(0)), quaternion());
}

}  // namespace
