/*
 * Sets up a world whose modules bring no props of their own, and a template node from which
 * landings are made through the real prop placer. AddLanding places one and has the placer check
 * it, FillTo repeats that over a grid, and Hide takes one out of use again. All of them work on
 * the list of landings, which keeps hidden ones too.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/modules/library.h"
#include "graph/graph.h"
#include "life/bird_landing.h"
#include "props/prop.h"
#include "props/prop_collider.h"
#include "props/prop_node.h"
#include "props/prop_radius_iterator.h"
#include "support/test_world.h"

// A lone quay without props, in which a test puts landings of one kind wherever it likes.
template <class Landing>
class LandingYard : public testing::Test, public TestWorld {
protected:
    static constexpr float kHeight = 3;

    LandingYard() : TestWorld(BareLibrary) {
        Load({.corners = {{0, 0, 1}}, .voxels = {{15, 0}}});
        engine().SetDrawing(false);
        // AddLanding hangs its props on a module node of the finished quay, so the load has to run
        // through before a test begins.
        RunSeconds(1);
        template_.Add<Vellmark::Prop>();
        template_.Add<PropNode>();
        template_.Add<PropCollider>(PropCollider::Layer::Self,
                                    Bounds::FromCenterSize(float3(0), float3(0.2f)));
        template_.Add<Landing>();
    }

    Landing& AddLanding(float3 position) {
        Node& module = graph().allSquares()[0].qubes().back().node().child(0);
        Node& node = placer().GetProp(template_.Get<Vellmark::Prop>(), module).node();
        node.SetPosition(position);
        constexpr bool kIsPerch = std::is_same_v<Landing, Vellmark::Life::BirdLanding>;
        if constexpr (kIsPerch) node.SetRotation(EulerRotation({0, 0, -90}));
        // The check follows the move, so that whatever it starts already sees the landing in its
        // final place.
        placer().RecursiveCheck(node.Get<PropNode>());
        Landing& landing = *landings.emplace_back(&node.Get<Landing>());
        // The qube knows nothing of a place this far outside it.
        if constexpr (kIsPerch) landing.normal = kUp;
        return landing;
    }

    // Adds to a level field, twenty to a row, until there are that many in all.
    void FillTo(int count) {
        // Counts hidden landings as well. Number 25 gets column 5 and row 1, so x is -1.25 and z
        // is -2.25.
        for (auto i = static_cast<int>(landings.size()); i < count; ++i) {
            const float2 place = 0.25f * float2(i % 20 - 10, i / 20 - 10);
            AddLanding({place.x, kHeight, place.y});
        }
    }

    void Hide(Landing& landing) {
        auto& node = landing.node().template Get<PropNode>();
        placer().ChangeHideCount(node, true);
        placer().RecursiveCheck(node);
    }

    Vellmark::PropPlacer& placer() { return *world().propPlacer; }

    std::vector<Landing*> landings;

private:
    using PropCollider = Vellmark::Props::PropCollider;
    using PropNode = Vellmark::Props::PropNode;

    // Static, since it is handed to TestWorld's constructor before the members of this class
    // exist.
    static Vellmark::Modules::ModuleLibrary BareLibrary(const Vellmark::WorldMaterials& materials) {
        auto library = Vellmark::BuildModuleLibrary(materials);
        for (auto& module : library.modules) module.propPlacements.clear();
        for (auto& decor : library.decorModules) decor.propPlacements.clear();
        return library;
    }

    // Initialized after the TestWorld base and before the constructor's body, which adds the
    // components.
    Node& template_ = Scene::Instance()->AddTemplate();
};
