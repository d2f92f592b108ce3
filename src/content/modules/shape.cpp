/*
 * Boils the eight corner values of a cell down to a Shape, and lists the keys that cells can have.
 * Corners 0 to 3 form the lower ring and corner k + 4 lies above corner k, so each column is read
 * from such a pair. Of() works out the stratum and the columns first, since the roof and colour
 * flags are derived from them. Turned() then permutes a finished Shape without going back to its
 * key.
 */
#include "content/modules/shape.h"

#include <algorithm>
#include <unordered_set>

#include "modules/module_math.h"

namespace Vellmark::Architecture {
namespace {

using ModuleMath::emptyByte;
using ModuleMath::groundByte;
using ModuleMath::waterByte;

// Where Any hides a lower corner, another one shows what the ring is made of.
Stratum StratumOf(ByteQube key) {
    for (int k = 0; k < 4; ++k) {
        // The first water or ground corner decides. A ring with neither counts as Houses, even
        // when it is wholly empty.
        if (key[k] == waterByte) return Stratum::Sea;
        if (key[k] == groundByte) return Stratum::Quay;
    }
    return Stratum::Houses;
}

Column ColumnOf(bool lower, bool upper) {
    if (lower) return upper ? Column::Solid : Column::Top;
    return upper ? Column::Under : Column::Open;
}

class KeyCollector {
public:
    // Leaves each corner from `corner` on empty, or gives it a colour used before or a new one.
    void AddHouses(ByteQube values, int corner, uint8_t colorsUsed = 0) {
        if (corner == ByteQube::kCornerCount) return Add(values);
        values[corner] = emptyByte;
        AddHouses(values, corner + 1, colorsUsed);
        // A new colour always takes the next free number, so towns that differ only in which
        // colours they use come up once. After colour 0 alone, the next corner may be empty, 0 or
        // 1, but not 2.
        for (uint8_t color = 0; color <= colorsUsed; ++color) {
            values[corner] = color;
            AddHouses(values, corner + 1, std::max<uint8_t>(colorsUsed, color + 1));
        }
    }

    void Add(ByteQube values) {
        const ByteQube key = ModuleMath::GetKey(values);
        // Different values can share a key. The set drops repeats while the vector keeps the order
        // of discovery.
        if (key != ModuleMath::anyByteQube && seen_.insert(key).second) keys.push_back(key);
    }

    std::vector<ByteQube> keys;

private:
    std::unordered_set<ByteQube> seen_;
};

// Bit k of the mask puts ground at firstCorner + k: mask 5 fills the first and third corners of
// the ring and empties the others.
ByteQube WithGround(ByteQube values, int firstCorner, int mask) {
    for (int k = 0; k < 4; ++k) values[firstCorner + k] = mask >> k & 1 ? groundByte : emptyByte;
    return values;
}

}  // namespace

Shape Shape::Of(ByteQube key) {
    Shape shape{StratumOf(key)};
    for (int k = 0; k < 4; ++k) {
        shape.columns[k] = ColumnOf(key[k] != emptyByte, key[k + 4] != emptyByte);
    }
    for (int k = 0; k < 4; ++k) {
        shape.oneRoof[k] = shape.IsRoof(k) && shape.IsRoof(Next(k)) && key[k] == key[Next(k)];
        shape.twoTone[k] =
            shape.stratum == Stratum::Houses && shape.columns[k] == Column::Solid &&
            key[k] != key[k + 4] &&
            (shape.columns[Next(k)] == Column::Open || shape.columns[Previous(k)] == Column::Open);
    }
    return shape;
}

Shape Shape::Turned(int orientation) const {
    Shape turned{stratum};
    for (int k = 0; k < 4; ++k) {
        turned.columns[k] = columns[ColumnBeforeTurn(orientation, k)];
        turned.twoTone[k] = twoTone[ColumnBeforeTurn(orientation, k)];
        // oneRoof is indexed by side, so it needs the mapping for sides and not the one for
        // columns.
        turned.oneRoof[k] = oneRoof[SideBeforeTurn(orientation, k)];
    }
    return turned;
}

int Shape::Count(Column column) const {
    return static_cast<int>(std::ranges::count(columns, column));
}

bool Shape::Borders(int k, Column other) const {
    for (const auto step : {Next, Previous}) {
        // Walks each way past columns of the same kind. With Solid, Solid, Open, Top, column 0
        // borders Open by way of column 1. The test against k ends the walk when all four are
        // alike.
        int end = step(k);
        while (end != k && columns[end] == columns[k]) end = step(end);
        if (columns[end] == other) return true;
    }
    return false;
}

std::vector<ByteQube> AllKeys() {
    KeyCollector collector;
    collector.AddHouses({}, 0);
    // Each mask is used twice: as pavement above water, and as ground below with houses above.
    // Mask 0 repeats some keys of the first call, which the collector drops.
    for (int mask = 0; mask < 16; ++mask) {
        collector.Add(WithGround(ByteQube(waterByte), 4, mask));
        collector.AddHouses(WithGround({}, 0, mask), 4);
    }
    // A member is not moved out implicitly on return, so without std::move the vector would be
    // copied.
    return std::move(collector.keys);
}

int ColumnBeforeTurn(int orientation, int column) {
    return ModuleMath::orientations[orientation].cornerTransform0[column];
}

int SideBeforeTurn(int orientation, int side) {
    return ModuleMath::orientations[orientation].GetSideTransform1(side);
}

}  // namespace Vellmark::Architecture
