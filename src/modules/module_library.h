// The pieces that towns are made of. Whoever fills a library calls Setup last; after that it is
// only read.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "core/packed_fractions.h"
#include "engine/gfx/resources.h"
#include "modules/byte_qube.h"
#include "modules/oriented_module.h"
#include "props/prop_placement.h"

namespace Vellmark::Modules {

// A code for the shader, which finds it doubled in the whole part of a main module's v coordinate.
// Bits 0 and 1 are x, bits 2 and 3 are y: 1 stands for -1 and 2 for +1.
struct OutlineUv {
    uint8_t b = 0;
};

}  // namespace Vellmark::Modules

namespace Vellmark {

enum class MaterialType : uint8_t { None, Ground, Dirt, Water };

// A mesh in module space, which is centred on the cell. At most 256 vertices.
struct ModuleMesh {
    MaterialPtr material;
    std::vector<Qz::Utils::SbyteFloat3> verts;
    std::vector<Qz::Utils::SbyteFloat3> normals;
    std::vector<Qz::Utils::SbyteFloat3> tangents;  // empty, or the mesh is drawn from both sides
    std::vector<Qz::Utils::ByteFloat2> uvs;
    std::vector<Modules::OutlineUv> outlineUvs;  // may be empty
    std::vector<uint8_t> tris;
    MaterialType materialType = MaterialType::None;
    // A mask of module corners. The block at the highest one colours the mesh.
    uint8_t corner = 0;
};

struct BaseModule {
    int16_t cost = 0;  // the lower, the more wanted
    // For each orientation, an index into ModuleLibrary::sideLookups.
    std::array<uint16_t, 8> profileIndexes{};
    // Entries of ModuleLibrary::moduleMeshes, each posed relative to the piece.
    std::vector<Modules::OrientedModule> orientedModuleMeshes;
    std::vector<PropPlacement> propPlacements;
};

// What fills a cell.
struct Module : BaseModule {
    // The entries of ModuleLibrary::decorModules that it allows, each posed relative to it.
    std::vector<Modules::OrientedModule> decorModules;
    // Bit ModuleMath::GetCornerLinkIndex(a, b) is set where its geometry joins those corners.
    int32_t cornerLinks = 0;
};

// What may be added to a module.
struct DecorModule : BaseModule {};

}  // namespace Vellmark

namespace Vellmark::Modules {

struct CornerLookup {
    ByteQube values;  // a key as ModuleMath::GetKey gives it, not reduced over orientations
    // The modules that fit, already turned. Those with the same side profile stand together.
    std::vector<OrientedModule> orientedModules;
    // Worked out by ModuleLibrary::Setup: bit k where every module above shows side k as solid.
    // Each of them must then require solid there too, so that the neighbour across the side sees
    // the same whichever the cell chooses.
    uint8_t alwaysSolidSides = 0;
};

class ModuleLibrary {
public:
    // Works out each key's `alwaysSolidSides` and builds `cornerDict`. A key that occurs twice is
    // logged, and ends the building of `cornerDict`.
    void Setup();

    // In the sanitizer build, throws std::logic_error when the key's `alwaysSolidSides` no longer
    // match its modules, as in a library that was changed after its set-up. Elsewhere it does
    // nothing, for the check costs as much as a cell's fill.
    void CheckSetUp(const CornerLookup& lookup) const;

    // The index in `cornerLookups` for a cell with these corner values, or -1.
    int FindCornerLookup(ByteQube cornerValues) const;
    // Whether the two decors, as they are posed in the cell, must not be shown together.
    bool GetDecorOverlap(OrientedModule decor0, OrientedModule decor1) const;
    const SideProfile& GetSides(const BaseModule& piece, int orientation) const {
        return sideLookups.at(piece.profileIndexes.at(orientation));
    }

    // What a vertical side on level 0 may show to the open sea.
    std::vector<uint32_t> waterSides;
    std::vector<Module> modules;  // module 0 shows nothing
    std::vector<DecorModule> decorModules;
    std::vector<CornerLookup> cornerLookups;
    std::vector<SideProfile> sideLookups;
    std::vector<ModuleMesh> moduleMeshes;
    // ModuleMath::GetBidirectionalHash of each pair that overlaps, ascending.
    std::vector<int32_t> decorOverlaps;
    std::unordered_map<ByteQube, int> cornerDict;
};

}  // namespace Vellmark::Modules
