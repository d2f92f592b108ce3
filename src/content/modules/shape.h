// What the corners of a cell say about its architecture.
#pragma once

#include <array>
#include <compare>
#include <vector>

#include "modules/byte_qube.h"

namespace Vellmark::Architecture {

// What the lower ring of a cell is made of.
enum class Stratum : uint8_t { Sea, Quay, Houses };

// A lower corner and the one above it.
enum class Column : uint8_t {
    Open,
    Top,    // only the lower: a roof, a pavement or the sea
    Under,  // only the upper: an overhang
    Solid,
};

constexpr bool HasLower(Column column) {
    return column == Column::Top || column == Column::Solid;
}

constexpr bool HasUpper(Column column) {
    return column == Column::Under || column == Column::Solid;
}

// Round the four columns of a cell. Side k lies between column k and Next(k).
constexpr int Next(int k) {
    return (k + 1) % 4;
}

constexpr int Previous(int k) {
    return (k + 3) % 4;
}

// A key without its colours, but for where they divide roofs or storeys.
struct Shape {
    Stratum stratum = Stratum::Houses;
    std::array<Column, 4> columns{};
    std::array<bool, 4> oneRoof{};  // by side: it joins two roofs of one colour
    std::array<bool, 4> twoTone{};  // by column: its colour changes at the floor, in plain view

    static Shape Of(ByteQube key);

    // As a cell shows it when its module stands in that orientation.
    Shape Turned(int orientation) const;

    bool IsRoof(int k) const { return stratum == Stratum::Houses && columns[k] == Column::Top; }
    bool IsPavement(int k) const { return stratum == Stratum::Quay && columns[k] == Column::Top; }
    // Whether the side crosses the edge between a pavement and open water.
    bool IsBrink(int side) const {
        return IsPavement(ColumnAt(side, Column::Top)) &&
               columns[ColumnAt(side, Column::Open)] == Column::Open;
    }
    bool IsBroadRoof() const { return oneRoof == std::array{true, true, true, true}; }
    int Count(Column column) const;
    // Of the two columns of a side, the one of that kind, if either is.
    int ColumnAt(int side, Column kind) const { return columns[side] == kind ? side : Next(side); }
    // Whether column k, or any of its kind in one piece with it, stands next to an `other`.
    bool Borders(int k, Column other) const;

    auto operator<=>(const Shape&) const = default;
};

// Every key that a cell of the graph can show, but for that of a fully covered one.
std::vector<ByteQube> AllKeys();

// Which of a module's columns, or sides, that orientation carries onto the given one.
int ColumnBeforeTurn(int orientation, int column);
int SideBeforeTurn(int orientation, int side);

}  // namespace Vellmark::Architecture
