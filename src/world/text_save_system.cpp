// A code is a string of bits, each number lowest bit first and only as wide as the town needs:
//
//   the widths of a coordinate, a step and a row; the first x; the least y; the kinds that occur
//   for each corner: whether x changes, and by what step; its row; whether it has ground;
//                    a slot for each level from 1 up; the terminator
//
// A slot is 0 for no block, or else the block's place among the kinds, counted from 1.
#include "world/text_save_system.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "world/letter_values.h"

namespace Vellmark::TextSaveSystem {
namespace {

using C = SaveData::C;
using V = SaveData::V;

// A letter carries a value from 0 to 63, so the alphabet needs 64 letters.
constexpr int bitsPerCharacter = 6;
// Five bits hold a width of at most 31, which is also the most that ReadValue can put into an int.
constexpr int bitCountBitCount = 5;
// Four bits are enough for the kinds 0 to 14 and for their count, at most 15.
constexpr int typeCountBitCount = 4;
// The widths, a count of no kinds, and one bit of a column.
constexpr int kLeastBitCount = 3 * bitCountBitCount + typeCountBitCount + 1;
// The greatest height that fits the 8 bits of a block's height.
constexpr int kTopLevel = 255;

constexpr LetterValues alphabetDict(TextSaveAlphabet::alphabet);

// 5 needs 3 bits and 0 needs none: a field that is 0 throughout the town takes no room, and reads
// back as 0.
int BitsFor(uint64_t value) {
    return static_cast<int>(std::bit_width(value));
}

struct Header {
    int coordinateWidth = 0, stepWidth = 0, rowWidth = 0;
    int64_t firstX = 0, minY = 0;
    std::vector<uint8_t> kinds;

    // Shifts signed coordinates so that they are stored without a sign. If the first x is -3 and
    // the least y is -5, the width is that of 10, so 4 bits; the bias is 8 and the stored numbers
    // are 5 and 3.
    int64_t bias() const { return (int64_t{1} << coordinateWidth) / 2; }
    // Leaves room for 0, each kind and a terminator of all ones that no kind can equal. Two kinds
    // give 2 bits, with slots 0 to 2 and terminator 3; three kinds give 3 bits and terminator 7.
    int slotWidth() const { return BitsFor(kinds.size() + 1); }
    int terminator() const { return (1 << slotWidth()) - 1; }
};

// Writing -----------------------------------------------------------------------------------------

class BitWriter {
public:
    void AddValue(int64_t value, int bitCount) {
        for (int bit = 0; bit < bitCount; ++bit, ++length_) {
            const int place = static_cast<int>(length_ % bitsPerCharacter);
            // Each sixth bit starts a new character, whose unused high bits stay 0 as padding.
            if (place == 0) values_.push_back(0);
            values_.back() |= static_cast<char>((value >> bit & 1) << place);
        }
    }

    // Turns the values into letters in place and gives the string away, so it has to be the last
    // call on a writer.
    std::string TakeLetters() {
        for (char& value : values_) value = TextSaveAlphabet::alphabet[value];
        return std::move(values_);
    }

private:
    std::string values_;
    size_t length_ = 0;
};

// The kinds come out in ascending order and without duplicates. Ground is left out, since a column
// has a bit of its own for it.
std::vector<uint8_t> KindsAboveGround(std::span<const V> voxels) {
    std::vector<uint8_t> kinds;
    for (uint8_t kind = 0; kind < SaveData::kGroundKind; ++kind) {
        const auto shows = [&](V voxel) { return voxel.h > 0 && voxel.t == kind; };
        if (std::ranges::any_of(voxels, shows)) kinds.push_back(kind);
    }
    return kinds;
}

// Finds the narrowest widths that fit the town. From one corner to the next x must not decrease,
// because a step is stored without a sign.
Header Survey(std::span<const C> corners, std::span<const V> voxels) {
    if (corners.empty()) return {};
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, &C::y);
    int largestStep = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        largestStep = std::max(largestStep, corners[i].x - corners[i - 1].x);
    }
    // Only the first x and the least y are stored as coordinates; other positions are offsets from
    // them, so these two alone set the width.
    const int64_t reach = std::max(std::abs(corners[0].x), std::abs(lowest.y));
    return {.coordinateWidth = BitsFor(2 * reach),
            .stepWidth = BitsFor(largestStep),
            .rowWidth = BitsFor(highest.y - lowest.y),
            .firstX = corners[0].x,
            .minY = lowest.y,
            .kinds = KindsAboveGround(voxels)};
}

// ReadHeader takes the fields in this same order, and each width has to come before the numbers
// that use it.
void WriteHeader(BitWriter& bits, const Header& header) {
    bits.AddValue(header.coordinateWidth, bitCountBitCount);
    bits.AddValue(header.stepWidth, bitCountBitCount);
    bits.AddValue(header.rowWidth, bitCountBitCount);
    bits.AddValue(header.firstX + header.bias(), header.coordinateWidth);
    bits.AddValue(header.minY + header.bias(), header.coordinateWidth);
    bits.AddValue(std::ssize(header.kinds), typeCountBitCount);
    for (const uint8_t kind : header.kinds) bits.AddValue(kind, typeCountBitCount);
}

// Expects the column from the bottom up, since ground is looked for only in its first entry.
// Blocks at heights 0, 1 and 3 give a ground bit of 1, a slot for level 1, a 0 for level 2, a slot
// for level 3 and the terminator.
void WriteBlocks(BitWriter& bits, const Header& header, std::span<const V> column) {
    bits.AddValue(!column.empty() && column[0].h == 0, 1);
    int level = 1;
    for (const V voxel : column) {
        const auto kind = std::ranges::find(header.kinds, voxel.t);
        // Passes over ground, which the first bit covers, and a second block at a level already
        // written.
        if (voxel.h < level || kind == header.kinds.end()) continue;
        for (; level < voxel.h; ++level) bits.AddValue(0, header.slotWidth());
        bits.AddValue(kind - header.kinds.begin() + 1, header.slotWidth());
        ++level;
    }
    bits.AddValue(header.terminator(), header.slotWidth());
}

// Reading -----------------------------------------------------------------------------------------

struct MalformedCode : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes letters of the alphabet only.
class BitReader {
public:
    explicit BitReader(std::string_view letters) : letters_(letters), end_(length()) {
        while (end_ > 0 && BitAt(end_ - 1) == 0) --end_;
    }

    int64_t length() const { return std::ssize(letters_) * bitsPerCharacter; }
    // Up to the last set bit: a terminator ends every code, and the zeros after it are padding.
    int64_t remaining() const { return end_ - index_; }

    // At most 31 bits.
    int ReadValue(int bitCount) {
        // Tested before any bit is taken, so BitAt is not asked for a letter past the end.
        if (index_ + bitCount > length()) {
            throw MalformedCode(
                fmt::format("Not enough bits {} {} {}", index_, bitCount, length()));
        }
        int value = 0;
        for (int bit = 0; bit < bitCount; ++bit) value |= BitAt(index_++) << bit;
        return value;
    }

private:
    // The letter must be in the alphabet: the -1 of a foreign one would read as six set bits.
    int BitAt(int64_t index) const {
        return alphabetDict[letters_[index / bitsPerCharacter]] >> index % bitsPerCharacter & 1;
    }

    // Declared before end_, whose initial value comes from length() and so from these letters.
    std::string_view letters_;
    int64_t end_, index_ = 0;
};

void RequireRoom(const BitReader& bits, int bitCount, std::string_view purpose) {
    if (bits.remaining() < bitCount)
        throw MalformedCode(fmt::format("Bit array has no room for {}", purpose));
}

Header ReadHeader(BitReader& bits) {
    Header header;
    header.coordinateWidth = bits.ReadValue(bitCountBitCount);
    header.stepWidth = bits.ReadValue(bitCountBitCount);
    header.rowWidth = bits.ReadValue(bitCountBitCount);

    // The extra bit stands for at least one column. The code of a town without corners is all
    // zeros, has nothing remaining and is refused here.
    RequireRoom(bits, 2 * header.coordinateWidth + 1, "voxels");
    header.firstX = bits.ReadValue(header.coordinateWidth) - header.bias();
    header.minY = bits.ReadValue(header.coordinateWidth) - header.bias();

    RequireRoom(bits, typeCountBitCount, "types");
    const int kindCount = bits.ReadValue(typeCountBitCount);
    RequireRoom(bits, kindCount * typeCountBitCount, "types");
    for (int i = 0; i < kindCount; ++i) header.kinds.push_back(bits.ReadValue(typeCountBitCount));
    return header;
}

// Returns how many it appended.
int ReadBlocks(BitReader& bits, const Header& header, std::vector<V>& voxels) {
    const size_t before = voxels.size();
    if (bits.ReadValue(1) == 1) voxels.push_back({SaveData::kGroundKind, 0});
    for (int level = 1;; ++level) {
        const int slot = bits.ReadValue(header.slotWidth());
        // Tested before the height, because a column that reaches level 255 has its terminator in
        // the place of level 256.
        if (slot == header.terminator()) return static_cast<int>(voxels.size() - before);
        if (level > kTopLevel) throw MalformedCode("A column of the text code is too high");
        // With three kinds a slot is 3 bits wide, so 4, 5 and 6 are neither a kind nor the
        // terminator.
        if (slot > std::ssize(header.kinds)) {
            throw MalformedCode(
                fmt::format("Invalid voxel value {}/{}", slot - 1, header.kinds.size()));
        }
        if (slot > 0) voxels.push_back({header.kinds[slot - 1], static_cast<uint8_t>(level)});
    }
}

// Positions are added up in 64 bits and narrowed only here, so a sum that is too large is refused
// and does not wrap.
int32_t ToCoordinate(int64_t value) {
    if (!std::in_range<int32_t>(value))
        throw MalformedCode("A position in the text code overflows");
    return static_cast<int32_t>(value);
}

SaveData ReadTown(BitReader bits) {
    const Header header = ReadHeader(bits);
    SaveData town;
    // A terminator ends in a set bit, so after the last corner exactly nothing remains and the
    // padding is not taken for another one.
    for (int64_t x = header.firstX; bits.remaining() > 0;) {
        // The first corner has no bit for a change of x, as its x is in the header.
        if (!town.corners.empty() && bits.ReadValue(1) == 1) x += bits.ReadValue(header.stepWidth);
        const int64_t y = header.minY + bits.ReadValue(header.rowWidth);
        town.corners.push_back(
            {ToCoordinate(x), ToCoordinate(y), ReadBlocks(bits, header, town.voxels)});
    }
    return town;
}

}  // namespace

// The corners' counts must not add up to more than the blocks given, since each corner cuts its
// share off the front of what is left.
std::string SaveToString(std::span<const C> corners, std::span<const V> voxels) {
    if (corners.empty()) Log::Error("No voxels where there should be voxels");
    const Header header = Survey(corners, voxels);
    BitWriter bits;
    WriteHeader(bits, header);
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) {
            const int step = corners[i].x - corners[i - 1].x;
            // A corner with the same x as the one before costs a single bit here, without a step.
            bits.AddValue(step != 0, 1);
            if (step != 0) bits.AddValue(step, header.stepWidth);
        }
        bits.AddValue(corners[i].y - header.minY, header.rowWidth);
        WriteBlocks(bits, header, voxels.first(corners[i].count));
        voxels = voxels.subspan(corners[i].count);
    }
    return bits.TakeLetters();
}

// Reads into a town of its own and appends only once that is accepted, so a refused code leaves
// both vectors as they were. An empty string or a foreign letter is refused without a log line.
bool LoadFromString(std::string_view saveString, std::vector<C>& corners, std::vector<V>& voxels) {
    const auto foreign = [](char letter) { return alphabetDict[letter] < 0; };
    if (saveString.empty()) return false;
    // The least is 20 bits: three letters hold 18 and are refused, four hold 24.
    if (std::ssize(saveString) * bitsPerCharacter < kLeastBitCount) {
        Log::Error("Bit array has no room for bounds or voxels");
        return false;
    }
    // Has to come before the BitReader is made, as its constructor already looks letters up.
    if (std::ranges::any_of(saveString, foreign)) return false;
    try {
        const SaveData town = ReadTown(BitReader(saveString));
        // A code can be well formed and still fail here, for example when a block above the ground
        // uses kind 15, which four bits can hold.
        if (!town.IsAcceptable()) return false;
        corners.insert(corners.end(), town.corners.begin(), town.corners.end());
        voxels.insert(voxels.end(), town.voxels.begin(), town.voxels.end());
        return true;
    } catch (const MalformedCode& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

// "abc" becomes "a b c", with no space at either end.
std::string GetSpacedString(std::string_view text) {
    return fmt::format("{}", fmt::join(text, " "));
}

}  // namespace Vellmark::TextSaveSystem
