// Props are placed as the parts of a building are built: once for an octant, in its frame and its
// measures. Most are offered wherever they could stand, and chance and their claims thin them out.
#include "content/props/furnishing.h"

#include <array>

#include "content/modules/library_draft.h"
#include "content/modules/parts.h"
#include "content/props/templates.h"
#include "modules/module_math.h"

namespace Vellmark::Furniture {

using namespace Architecture;
// Templates that are all offered at one place.
using Choice = std::vector<Prop*>;

struct Furnishing::Stock {
    const WorldMaterials& m;

    template <class Make, class... Arguments>
    Choice ByFamily(Make make, Arguments... arguments) const {
        Choice props;
        for (int family = 0; family < kFamilyCount; ++family) {
            props.push_back(make(m, family, arguments...));
        }
        return props;
    }

    using enum Surface;

    Choice windows = ByFamily(Window, kAlways);
    Choice occasionalWindows = ByFamily(Window, Chance(0.6f));
    Choice smallWindows{SmallWindow(m)};
    Choice portholes = ByFamily(Porthole);
    Choice flowerBoxes{FlowerBox(m, Red), FlowerBox(m, Pink)};
    Choice balconies{Balcony(m)};
    Choice awnings = ByFamily(Awning);
    Choice springers{Springer(m)};
    Choice doors = ByFamily(Door);
    Choice garlandHooks{GarlandHook(m)};
    Choice laundryHooks{LaundryHook(m)};

    Choice chimneys{Chimney(m)};
    Choice finials{Finial(m)};
    Choice perches{Perch(m, Layer::Self)};
    Choice seamPerches{Perch(m, Layer::Object)};
    Choice cats{Cat(m, Black, Chance(0.005f)), Cat(m, Orange, Chance(0.005f))};

    Choice byWalls{Bench(m, Chance(0.1f)), Barrels(m), Crates(m), FlowerPots(m, Chance(0.1f)),
                   BayTree(m, Chance(0.08f))};
    Choice climbers{ClimbingRose(m)};
    Choice onSquares{Fountain(m), StreetTree(m), Parasol(m, Red, Chance(0.05f))};
    Choice streetLamps{StreetLamp(m)};
    Choice seaBenches{Bench(m, Chance(0.07f))};
    Choice mooringPosts{MooringPost(m)};
    Choice lifeRings{LifeRing(m)};
    Choice boats{RowingBoat(m, Red), RowingBoat(m, Navy)};

    Choice parasols{Parasol(m, Teal, Chance(0.09f)), Parasol(m, Orange, Chance(0.09f))};
    Choice byParapets{FlowerPots(m, Chance(0.14f)), BayTree(m, Chance(0.12f)),
                      Bench(m, Chance(0.05f))};

    Choice trees{FruitTree(m), CherryTree(m), Cypress(m)};
    Choice onLawns{Shrub(m, White), Shrub(m, Violet), Shrub(m, Yellow),
                   FlowerBorder(m, Red, Orange, Chance(0.08f)), Bench(m, Chance(0.025f))};
    Choice warmBorders{FlowerBorder(m, Red, Yellow, kAlways)};
    Choice coolBorders{FlowerBorder(m, Pink, Violet, kAlways)};
};

namespace {

using Stock = Furnishing::Stock;

// A wall bends on the seam in its middle, by up to 60 degrees, so each half has its own window.
constexpr float kBayZ = -70;
constexpr float kWindowY = 118;
constexpr float kGroundWindowY = 96;
constexpr float kHighWindowY = kHalf;

// Birds like to sit side by side, a little more than their own length apart.
constexpr float kPerchRow[]{-97, -37};

// A door would rather open onto a street than a terrace, and onto that than the water.
constexpr int kStreetDoor = 2, kTerraceDoor = 1;

// Any number serves that no other decor uses.
constexpr uint16_t kGableIdentifier = 100;

constexpr float3 kBack = -kRight;

// Adds placements to a piece, in one of its octants.
class Spot {
public:
    Spot(BaseModule& piece, int orientation)
        : piece_(piece), orientation_(ModuleMath::orientations[orientation]) {}

    // Exactly one of the two octants of a column is, or of those that meet at the centre.
    bool mirrored() const { return orientation_.inverted; }

    // Offers each of the props there, facing that way.
    void Stand(const Choice& props, float3 position, float3 facing = kRight) const {
        Add(props, position, facing, kUp, -1, 0);
    }

    // On the own wall, where that block colours and chooses them.
    void Mount(const Choice& props, Block block, float y, float z, int prioAdd = 0) const {
        Add(props, {0, y, z}, kRight, kUp, CornerOf(block), prioAdd);
    }

    void Hook(const Choice& hooks, Block block, float y, float z) const {
        Add(hooks, {0, y, z}, kBack, kUp, CornerOf(block), 0);
    }

    void Perch(const Choice& perches, float3 position, float3 facing = kRight) const {
        Add(perches, position, -kUp, -facing, -1, 0);
    }

private:
    int CornerOf(Block block) const {
        return orientation_.cornerTransform1[block == Block::Lower ? 0 : 4];
    }

    // An instance gets these two axes whether or not its module is mirrored.
    void Add(const Choice& props, float3 position, float3 xAxis, float3 yAxis, int corner,
             int prioAdd) const {
        const float3x3 turn(orientation_.matrix());
        const float3 x = turn * xAxis, y = turn * yAxis;
        const float3 degrees = EulerAngles(LookRotation(glm::cross(x, y), y));
        PropPlacement placement =
            PropPlacement::Pack(nullptr, turn * position / kCell, float3(1), degrees);
        placement.corner = static_cast<int8_t>(corner);
        placement.prioAdd = static_cast<uint8_t>(prioAdd);
        for (Prop* prop : props) {
            placement.prop = prop;
            piece_.propPlacements.push_back(placement);
        }
    }

    BaseModule& piece_;
    const Orientation& orientation_;
};

// Whether what stands at the cell's centre is for this octant to place, and has room there.
bool HasCentre(const Spot& spot, const Octant& octant) {
    return !spot.mirrored() && octant.post() == Post::None;
}

bool RoofRisesAgainstWall(const Octant& octant) {
    const Octant roof = octant.facing();
    return HasTiles(roof) && (roof.levelAhead() || roof.climbs());
}

// A block's windows stand in the cell below its middle, which knows what lies at the wall's foot.
// Only those that are sure to be there get boxes, balconies and awnings.
void AddWindows(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (!HasUpperWall(octant)) return;
    if (RoofRisesAgainstWall(octant)) {
        return spot.Mount(stock.smallWindows, Block::Upper, kHighWindowY, kBayZ);
    }
    const bool groundFloor = octant.stratum() == Stratum::Quay;
    const auto mount = [&](const Choice& props) {
        spot.Mount(props, Block::Upper, groundFloor ? kGroundWindowY : kWindowY, kBayZ);
    };
    if (spot.mirrored()) return mount(stock.occasionalWindows);
    mount(stock.windows);
    mount(stock.flowerBoxes);
    if (groundFloor && octant.ahead() == Column::Top) mount(stock.awnings);
    if (!groundFloor && octant.ahead() == Column::Open) mount(stock.balconies);
}

void AddDoors(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (!HasUpperWall(octant)) return;
    const auto mount = [&](float floor, int prioAdd) {
        spot.Mount(stock.doors, Block::Upper, floor, kBayZ, prioAdd);
    };
    if (octant.coverAhead() == Cover::Terrace) return mount(0, kTerraceDoor);
    if (octant.stratum() != Stratum::Quay) return;
    if (octant.ahead() == Column::Top) return mount(kPavementY, kStreetDoor);
    if (octant.own() == Column::Solid) mount(kCopingY, 0);
}

void KeepClearOfArches(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (HasVault(octant)) spot.Stand(stock.springers, {0, kSpringY, kBayZ}, kBack);
}

void AddHooks(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (!HasLowerWall(octant) || octant.ahead() != Column::Open || HasLower(octant.across()))
        return;
    constexpr float kUnderCornice = kCorniceY - 4;
    const bool topStorey = !HasUpperWall(octant);
    if (topStorey || spot.mirrored())
        spot.Hook(stock.garlandHooks, Block::Lower, kUnderCornice, -24);
    if (!spot.mirrored())
        spot.Hook(stock.laundryHooks, Block::Lower, topStorey ? kUnderCornice : 0, -116);
}

float3 OnSlope(float x, float z) {
    return {x, -x * kApexY / kHalf, z};
}

void FurnishRoof(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (!HasTiles(octant)) return;
    if (HasEave(octant) && octant.ahead() == Column::Open) {
        for (const float z : kPerchRow) spot.Perch(stock.perches, {kEaveOut - 6, kEaveY + 4, z});
    }
    if (octant.cover() == Cover::LeanTo) {
        if (octant.levelAhead()) return;
        const float y = kLeanToRise * (octant.climbs() ? 1.5f : 0.5f);
        return spot.Perch(stock.perches, {-kHalf / 2, y, -96}, octant.climbs() ? kBack : kRight);
    }
    if (octant.levelAhead()) {
        // The ridge is a seam, and the cell beyond offers the same.
        for (const float x : kPerchRow)
            spot.Perch(stock.seamPerches, {x, kRidgeY, -kHalf}, kForward);
        spot.Stand(stock.cats, {-67, kRidgeY, -kHalf}, kForward);
    } else {
        spot.Stand(stock.chimneys, OnSlope(-72, -102));
        spot.Perch(stock.perches, OnSlope(-28, -72));
    }
    if (octant.cover() == Cover::Peak && !spot.mirrored()) {
        spot.Stand(stock.finials, {-kHalf, kRidgeY, -kHalf});
    }
}

void FurnishTerrace(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (octant.cover() != Cover::Terrace) return;
    if (!spot.mirrored()) spot.Stand(stock.parasols, {-kHalf, 0, -kHalf});
    if (!HasParapet(octant)) return;
    for (const float z : kPerchRow) spot.Perch(stock.perches, {-5, kParapetY, z});
    spot.Stand(stock.byParapets, {-kParapetWidth - 22, 0, -80}, kBack);
}

void FurnishGarden(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (octant.cover() != Cover::Lawn) return;
    if (!spot.mirrored()) spot.Stand(stock.trees, {-kHalf, kPavementY, -kHalf});
    if (octant.ahead() == Column::Solid) {
        spot.Stand(spot.mirrored() ? stock.warmBorders : stock.coolBorders,
                   {-kPathWidth - 17, kPavementY, -90});
    } else if (octant.beside() != Column::Solid && !spot.mirrored()) {
        spot.Stand(stock.onLawns, {-50, kPavementY, -50});
    }
}

void FurnishStreet(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (!octant.isPavement() || octant.ahead() != Column::Solid) return;
    if (HasCentre(spot, octant) && octant.across() == Column::Solid &&
        octant.beside() == Column::Top) {
        spot.Stand(stock.climbers, {0, kPavementY, 0}, kBack);
    }
    if (octant.cover() == Cover::Lawn) return;
    spot.Stand(stock.byWalls, {-26, kPavementY, kBayZ - 6}, kBack);
    spot.Stand(stock.cats, {-30, kPavementY, kBayZ}, kBack);
}

void FurnishQuayEdge(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (!octant.isPavement() || !HasQuayEdge(octant)) return;
    if (octant.railed()) {
        for (const float z : kPerchRow) spot.Perch(stock.perches, {kRailingOut, kRailingY, z});
        spot.Stand(stock.lifeRings, {kRailingOut, kRailingY, kBayZ});
    } else {
        spot.Perch(stock.perches, {kCopingOut / 2, kCopingY, -100});
        spot.Stand(stock.mooringPosts, {kCopingOut / 2, kCopingY, -48});
    }
    spot.Stand(stock.seaBenches, {-34, kPavementY, -80});
    if (HasCentre(spot, octant) && octant.beside() != Column::Solid) {
        spot.Stand(stock.streetLamps, {-14, kPavementY, -20});
    }
}

void MoorBoats(const Stock& stock, const Spot& spot, const Octant& octant) {
    if (octant.stratum() != Stratum::Sea || !HasCentre(spot, octant)) return;
    if (HasQuayEdge(octant) && HasQuayEdge(octant.straightOn())) {
        spot.Stand(stock.boats, {kHalf, kWaterY, 0});
    }
}

bool IsOpenSquare(const Plan& plan) {
    return plan.shape.stratum == Stratum::Quay && plan.shape.Count(Column::Top) == 4 &&
           plan.covers[0] == Cover::Plain && plan.post == Post::None;
}

// Both halves of a gable have the decor, and the placer leaves the window to one of them.
int AddGableDecor(LibraryDraft& draft, const Stock& stock) {
    DecorModule decor;
    Spot(decor, 0).Mount(stock.portholes, Block::Lower, 36, -kHalf);
    for (int turn = 0; turn < ModuleMath::uprightOrientationCount; ++turn) {
        SideProfile sides;
        sides.Set(ModuleMath::orientations[turn].GetSideTransform0(0), kGableIdentifier,
                  kGableIdentifier);
        decor.profileIndexes[turn] = draft.IndexOf(sides);
    }
    return draft.Add(std::move(decor));
}

}  // namespace

Furnishing::Furnishing(LibraryDraft& draft, const WorldMaterials& materials)
    : stock_(new Stock{materials}), gableDecor_(AddGableDecor(draft, *stock_)) {}

Furnishing::~Furnishing() = default;

void Furnishing::Furnish(Module& module, const Plan& plan) const {
    for (int turn = 0; turn < ModuleMath::uprightOrientationCount; ++turn) {
        const Octant octant(plan, turn);
        const Spot spot(module, turn);
        for (const auto furnish :
             {AddWindows, AddDoors, KeepClearOfArches, AddHooks, FurnishRoof, FurnishTerrace,
              FurnishGarden, FurnishStreet, FurnishQuayEdge, MoorBoats}) {
            furnish(*stock_, spot, octant);
        }
        if (HasGable(octant) && octant.cover() == Cover::Plain) {
            module.decorModules.push_back(Modules::OrientedModule::OfDecor(gableDecor_, turn));
        }
    }
    if (IsOpenSquare(plan)) Spot(module, 0).Stand(stock_->onSquares, {0, kPavementY, 0});
}

}  // namespace Vellmark::Furniture
