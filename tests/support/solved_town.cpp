/*
 * Walks each qube of each square in the graph and stops at the first that breaks a rule of a
 * finished solve. A short-lived QubeCheck examines one qube: first its own pieces, then its sides
 * against its neighbours, then the containers and meshes built for it. The pieces are one list
 * whose first entry is the module and whose rest are decors. The order of the tests matters, since
 * later ones read that first entry without asking whether it exists.
 */
#include "support/solved_town.h"

#include "engine/gfx/mesh_renderer.h"
#include "graph/graph.h"
#include "modules/module_container.h"
#include "modules/module_library.h"
#include "modules/module_math.h"
#include "render/material_master.h"
#include "world/world_master.h"

namespace {

using namespace Vellmark;
using Graphs::Graph;
using Graphs::OrientedModuleSides;
using Graphs::Qube;
using Modules::OrientedModule;

class QubeCheck {
public:
    QubeCheck(const WorldMaster& master, const Qube& qube)
        : master_(master),
          library_(*master.moduleLibrary),
          qube_(qube),
          pieces_(qube.possibleModules) {}

    // Null when there is none.
    const char* FindFault() const {
        if (qube_.lastPropagation != 0) return "is still stamped";
        if (qube_.fullyCovered()) {
            const bool bare = pieces_.empty() && qube_.node().childCount() == 0 &&
                              qube_.shownModule == OrientedModule::empty;
            return bare ? nullptr : "is covered, yet has a module";
        }
        // From here on the list has a first entry, which module() and decors() need.
        if (pieces_.empty()) return "is a hole";
        if (!ModuleIsListed()) return "has a module that is not listed for it";
        for (int side = 0; side < Qube::kSideCount; ++side) {
            if (!ModuleFits(side)) return "has a mismatched side";
            if (!DecorsGoOn(side)) return "has a dangling half of a decor";
        }
        if (!std::ranges::all_of(decors(), [&](auto& decor) { return IsAllowed(decor); })) {
            return "has a piece that is no decor of its module";
        }
        if (DecorsOverlap()) return "has decors that overlap";
        return FindFaultInContainers();
    }

private:
    OrientedModule module() const { return pieces_.front().orientedModule; }
    std::span<const OrientedModuleSides> decors() const { return pieces_.subspan(1); }

    bool ModuleIsListed() const {
        const int lookup = library_.FindCornerLookup(qube_.cornerValues);
        // A negative lookup means that the library has no entry for these corner values, and it
        // must not be used as an index.
        return lookup >= 0 &&
               std::ranges::count(library_.cornerLookups[lookup].orientedModules, module()) > 0;
    }

    // The qube's own side is read with Get0 and the neighbour's with Get1, and the two ids must be
    // equal. A fully covered neighbour has no module to compare, so the side must be solid.
    bool ModuleFits(int side) const {
        const uint16_t id = pieces_.front().sides.Get0(side);
        const auto [neighbor, facing] = Graph::GetQubeRelation(qube_, side);
        if (neighbor && neighbor->fullyCovered()) return id == SideProfile::kSolid;
        if (neighbor) {
            // A hole is that qube's own fault.
            return neighbor->possibleModules.empty() ||
                   neighbor->possibleModules.front().sides.Get1(facing) == id;
        }
        // Without a neighbour the place decides: on level 2 each side must be open, while on level
        // 0 the top must be open, the bottom solid and the rest one of the library's water sides.
        if (qube_.level() > 0 || side == Qube::kTop) return id == SideProfile::kOpen;
        if (side == Qube::kBottom) return id == SideProfile::kSolid;
        return std::ranges::count(library_.waterSides, id) > 0;
    }

    bool DecorsGoOn(int side) const {
        const Qube::Relation across = Graph::GetQubeRelation(qube_, side);
        return std::ranges::all_of(decors(), [&](const OrientedModuleSides& decor) {
            const uint16_t id = decor.sides.Get0(side);
            if (id == SideProfile::kOpen) return true;
            // subspan(1) needs a first entry, so a neighbour without pieces is ruled out before
            // its decors are searched.
            if (!across.qube || across.qube->possibleModules.empty()) return false;
            return std::ranges::any_of(
                std::span(across.qube->possibleModules).subspan(1),
                [&](const auto& half) { return half.sides.Get1(across.indexInOther) == id; });
        });
    }

    bool IsAllowed(const OrientedModuleSides& decor) const {
        const auto& allowed = library_.modules[module().moduleIndex].decorModules;
        return std::ranges::any_of(allowed, [&](OrientedModule entry) {
            // The allowed decors are listed for the unturned module, so the entry, a copy, is
            // turned by the module's orientation before the whole of it is compared.
            entry.SetOrientation(
                ModuleMath::MulOrientations(module().orientation(), entry.orientation()));
            return entry == decor.orientedModule;
        });
    }

    bool DecorsOverlap() const {
        // Index 0 is the module, so four pieces give the pairs 1-2, 1-3 and 2-3.
        for (size_t a = 1; a < pieces_.size(); ++a) {
            for (size_t b = a + 1; b < pieces_.size(); ++b) {
                if (library_.GetDecorOverlap(pieces_[a].orientedModule,
                                             pieces_[b].orientedModule)) {
                    return true;
                }
            }
        }
        return false;
    }

    const char* FindFaultInContainers() const {
        const Graphs::ChildComponents<Graphs::ModuleContainer> containers(qube_.node());
        // Module index 0 builds nothing, so it must have no containers even though the list holds
        // a piece.
        if (containers.size() != (module().moduleIndex == 0 ? 0 : std::ssize(pieces_))) {
            return "has not one container for each piece";
        }
        const bool shows = !containers.empty();
        if (qube_.shownModule != (shows ? containers[0].orientedModule : OrientedModule::empty) ||
            (shows && qube_.shownCorners != containers[0].cornerValues)) {
            return "keeps a wrong record of what it shows";
        }
        for (int i = 0; i < containers.size(); ++i) {
            if (containers[i].orientedModule != pieces_[i].orientedModule) {
                return "shows another piece than it chose";
            }
            if (ShownColors(containers[i].node()) != WantedColors(i)) return "has a wrong colour";
        }
        return nullptr;
    }

    // The block type of each vertex.
    std::vector<int> ShownColors(const Node& container) const {
        std::vector<int> colors;
        for (const Node& child : container.children()) {
            const auto* object = child.TryGet<MeshRenderer>();
            // The props follow the piece's own meshes.
            if (!object || child.name() != "Mesh") break;
            if (object->material() == master_.materialMaster->mirrorHouseMaterial) continue;
            // The type is the whole part of uv0.x, so 3.5 counts as 3.
            for (const float2& uv : object->mesh()->data().uv0) colors.push_back(int(uv.x));
        }
        return colors;
    }

    std::vector<int> WantedColors(int pieceIndex) const {
        const OrientedModule piece = pieces_[pieceIndex].orientedModule;
        const bool isMain = pieceIndex == 0;
        std::vector<int> colors;
        for (const OrientedModule entry :
             isMain ? library_.modules[piece.moduleIndex].orientedModuleMeshes
                    : library_.decorModules[piece.moduleIndex].orientedModuleMeshes) {
            const ModuleMesh& mesh = library_.moduleMeshes[entry.moduleIndex];
            // The corner is a bit mask: 4 has a bit width of 3 and gives corner 2, while 0 is
            // taken as corner 7.
            int corner = mesh.corner == 0 ? 7 : std::bit_width(mesh.corner) - 1;
            // The mesh's turn within the piece comes first, then the piece's turn within the qube;
            // only then does the corner index the qube's values.
            corner = ModuleMath::orientations[entry.orientation()].cornerTransform1[corner];
            corner = ModuleMath::orientations[piece.orientation()].cornerTransform1[corner];
            const bool ground =
                isMain ? qube_.level() == 0 : mesh.materialType == MaterialType::Dirt;
            // One colour is expected for each entry of verts and of tangents: 8 and 4 give 12
            // equal values.
            colors.insert(colors.end(), mesh.verts.size() + mesh.tangents.size(),
                          ground ? ModuleMath::groundByte : qube_.cornerValues[corner]);
        }
        return colors;
    }

    const WorldMaster& master_;
    const Modules::ModuleLibrary& library_;
    const Qube& qube_;
    std::span<const OrientedModuleSides> pieces_;
};

}  // namespace

// The fault text ends the sentence, as in "on level 2 of square 5 is a hole". It points to a
// literal, so it outlasts the temporary checker.
testing::AssertionResult IsSolvedSoundly(const WorldMaster& master) {
    for (const Graphs::Square& square : master.graph->allSquares()) {
        for (const Qube& qube : square.qubes()) {
            const char* fault = QubeCheck(master, qube).FindFault();
            if (!fault) continue;
            return testing::AssertionFailure() << fmt::format(
                       "the qube ({}) on level {} of square {} {}",
                       fmt::join(qube.cornerValues, " "), qube.level(), square.index, fault);
        }
    }
    return testing::AssertionSuccess();
}
