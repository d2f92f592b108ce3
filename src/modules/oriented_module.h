// The solver's vocabulary: a piece in a pose, what it shows its neighbours, and a candidate.
#pragma once

#include <array>
#include <cstdint>

namespace Vellmark::Modules {

// An entry of one of the library's lists (modules, decors or meshes) in one of eight orientations.
struct OrientedModule {
    static constexpr uint8_t kOrientationBits = 0x07;
    static constexpr uint8_t kDecorBit = 0x10;
    static constexpr uint8_t kEmptyBit = 0x20;

    // What a container holds while it shows nothing.
    static const OrientedModule empty;

    static constexpr OrientedModule Of(int moduleIndex, int orientation = 0) {
        return {static_cast<uint16_t>(moduleIndex), static_cast<uint8_t>(orientation)};
    }
    static constexpr OrientedModule OfDecor(int decorIndex, int orientation = 0) {
        return Of(decorIndex, orientation | kDecorBit);
    }

    constexpr int orientation() const { return flags & kOrientationBits; }
    constexpr void SetOrientation(int orientation) {
        flags = static_cast<uint8_t>(orientation | (flags & ~kOrientationBits));
    }
    constexpr bool isDecor() const { return flags & kDecorBit; }
    constexpr bool isEmpty() const { return flags & kEmptyBit; }

    constexpr int32_t GetHashCode() const { return moduleIndex * 263 + flags * 3329; }
    bool operator==(const OrientedModule&) const = default;

    uint16_t moduleIndex = 0;
    uint8_t flags = 0;
};

inline constexpr OrientedModule OrientedModule::empty{0, kEmptyBit};

}  // namespace Vellmark::Modules

namespace Vellmark {

// The identifier that a piece shows on each side of its cell, and the one it requires of the
// neighbour there. Side k of 0 to 3 lies between corners k and k + 1; 4 is the bottom, 5 the top,
// and on those two one identifier serves both ways. Identifiers above kSolid are connectors.
struct SideProfile {
    static constexpr int kSideCount = 6;
    static constexpr int kBottom = 4;
    static constexpr int kTop = 5;
    static constexpr uint16_t kOpen = 0;
    static constexpr uint16_t kSolid = 1;

    uint16_t v00 = 0, v01 = 0, v10 = 0, v11 = 0, v20 = 0, v21 = 0, v30 = 0, v31 = 0, v4 = 0, v5 = 0;

    // Shown and required. These throw std::out_of_range, as does Set.
    constexpr uint16_t Get0(int side) const { return this->*kShown.at(side); }
    constexpr uint16_t Get1(int side) const { return this->*kRequired.at(side); }
    // The bottom and the top ignore `required`.
    constexpr void Set(int side, uint16_t shown, uint16_t required) {
        this->*kRequired.at(side) = required;
        this->*kShown.at(side) = shown;
    }

    bool operator==(const SideProfile&) const = default;

private:
    using Fields = std::array<uint16_t SideProfile::*, kSideCount>;
    static constexpr Fields kShown{&SideProfile::v00, &SideProfile::v10, &SideProfile::v20,
                                   &SideProfile::v30, &SideProfile::v4,  &SideProfile::v5};
    static constexpr Fields kRequired{&SideProfile::v01, &SideProfile::v11, &SideProfile::v21,
                                      &SideProfile::v31, &SideProfile::v4,  &SideProfile::v5};
};

}  // namespace Vellmark

namespace Vellmark::Graphs {

// One of the pieces that a qube may show.
struct OrientedModuleSides {
    SideProfile sides;
    Modules::OrientedModule orientedModule;
    float cost = 0;  // the lower, the more wanted
};

}  // namespace Vellmark::Graphs
