// A key is reduced to a shape, a shape has plans, and each plan is built, octant by octant, into a
// module. Shapes that differ only by a turn or a mirror share their modules.
#include "content/modules/library.h"

#include <map>

#include "content/materials.h"
#include "content/modules/library_draft.h"
#include "content/modules/ornaments.h"
#include "content/modules/parts.h"
#include "content/props/furnishing.h"
#include "modules/module_math.h"

namespace Vellmark::Architecture {
namespace {

using Modules::OrientedModule;
using Part = void (*)(Kit&, const Octant&);

constexpr int kOrientationCount = ModuleMath::uprightOrientationCount;
constexpr Part kBuildingParts[]{BuildQuay,    BuildGarden,   BuildWalls, BuildRoof,
                                BuildTerrace, BuildOverhang, BuildPost};

// Each part is called for each octant and decides for itself whether it has anything to build
// there. The kit must be turned first, as parts work in the octant's frame and do not know its
// orientation.
void BuildOctants(Kit& kit, const Plan& plan, std::span<const Part> parts) {
    for (int orientation = 0; orientation < kOrientationCount; ++orientation) {
        const Octant octant(plan, orientation);
        kit.Turn(orientation);
        for (const Part part : parts) part(kit, octant);
    }
}

// Blocks are joined wherever they share a face.
int32_t CornerLinks(const Shape& shape) {
    int32_t links = 0;
    // Corners 0 to 3 are the lower blocks of the columns and 4 to 7 the upper ones, so column 1
    // has corners 1 and 5. Each pair of corners has its own bit.
    const auto link = [&](int a, int b) { links |= 1 << ModuleMath::GetCornerLinkIndex(a, b); };
    for (int k = 0; k < 4; ++k) {
        const Column column = shape.columns[k], next = shape.columns[Next(k)];
        if (column == Column::Solid) link(k, k + 4);
        if (HasLower(column) && HasLower(next)) link(k, Next(k));
        if (HasUpper(column) && HasUpper(next)) link(k + 4, Next(k) + 4);
    }
    return links;
}

// The orientation that turns the shape into the one that stands for all eight.
int CanonicalTurn(const Shape& shape) {
    // The least of all the turned shapes stands for them. With a strict comparison a symmetric
    // shape, which has several equal turns, keeps the lowest orientation.
    int best = 0;
    for (int orientation = 1; orientation < kOrientationCount; ++orientation) {
        if (shape.Turned(orientation) < shape.Turned(best)) best = orientation;
    }
    return best;
}

// Good for one library: Compose can only be called on an rvalue, and it moves the draft out. The
// materials are held by reference and must outlive the composer.
class Composer {
public:
    explicit Composer(const WorldMaterials& materials) : materials_(materials) {}

    Modules::ModuleLibrary Compose() && {
        // The plain plan of thin air comes first, to be module 0.
        ModulesOf(Shape{});
        for (const ByteQube key : AllKeys()) draft_.Add(LookupFor(key));
        return std::move(draft_).Finish();
    }

private:
    // The modules are built for the turned shape, so each is listed with the inverse orientation,
    // which brings it back to the way the key has it.
    Modules::CornerLookup LookupFor(ByteQube key) {
        const Shape shape = Shape::Of(key);
        const int turn = CanonicalTurn(shape);
        Modules::CornerLookup lookup{key, {}};
        for (const int module : ModulesOf(shape.Turned(turn))) {
            lookup.orientedModules.push_back(
                OrientedModule::Of(module, ModuleMath::InvertOrientation(turn)));
        }
        return lookup;
    }

    const std::vector<int>& ModulesOf(const Shape& shape) {
        // try_emplace looks up and reserves the entry in one step, so a shape is composed only
        // when first met. The returned reference stays good while more shapes are added, because a
        // map does not move its entries.
        const auto [entry, isNew] = modulesByShape_.try_emplace(shape);
        if (isNew) {
            for (const Plan& plan : PlansFor(shape)) {
                entry->second.push_back(draft_.Add(ComposeModule(plan)));
            }
        }
        return entry->second;
    }

    Module ComposeModule(const Plan& plan) {
        Module module;
        // The plan's cost has to fit 16 bits, as the cast would cut it without notice.
        module.cost = static_cast<int16_t>(plan.Cost());
        module.cornerLinks = CornerLinks(plan.shape);
        for (int orientation = 0; orientation < kOrientationCount; ++orientation) {
            // Entry n describes the sides as they are once the module has been turned by n. Equal
            // profiles get equal indexes from the draft, also across modules.
            module.profileIndexes[orientation] = draft_.IndexOf(plan.Turned(orientation).Sides());
        }
        Kit kit(materials_.house);
        BuildOctants(kit, plan, kBuildingParts);
        draft_.AddMeshes(module, kit);
        // A kit has one material for all its meshes, so the railings need a second pass over the
        // octants.
        Kit fence(materials_.fence);
        BuildOctants(fence, plan, std::array{BuildRailing});
        draft_.AddMeshes(module, fence);
        ornaments_.Offer(module, plan);
        furnishing_.Furnish(module, plan);
        return module;
    }

    const WorldMaterials& materials_;
    // Members are initialised in this order, and the ornaments and furnishing below are given the
    // draft, so it must stay above them.
    LibraryDraft draft_;
    const Ornaments ornaments_{draft_, materials_.house};
    const Furniture::Furnishing furnishing_{draft_, materials_};
    std::map<Shape, std::vector<int>> modulesByShape_;
};

}  // namespace
}  // namespace Vellmark::Architecture

Vellmark::Modules::ModuleLibrary Vellmark::BuildModuleLibrary(const WorldMaterials& materials) {
    return Architecture::Composer(materials).Compose();
}
