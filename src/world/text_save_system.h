// The text code: a town's blocks as a short text, six bits to a letter.
#pragma once

#include <span>

#include "world/save_data.h"

namespace Vellmark::TextSaveAlphabet {

// The w stands after the z, and codes in circulation depend on that.
constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvxyzw0123456789_-";

}  // namespace Vellmark::TextSaveAlphabet

namespace Vellmark::TextSaveSystem {

// Takes an acceptable town as the graph saves it: corners by ascending x, and each one's blocks by
// ascending height.
std::string SaveToString(std::span<const SaveData::C> corners, std::span<const SaveData::V> voxels);

// Appends the town to the lists. Fails, leaving them as they were, for a code that is malformed or
// whose town is not acceptable. That is logged, except for an empty text or a foreign letter.
[[nodiscard]] bool LoadFromString(std::string_view saveString, std::vector<SaveData::C>& corners,
                                  std::vector<SaveData::V>& voxels);

// With a blank between every two letters.
std::string GetSpacedString(std::string_view text);

}  // namespace Vellmark::TextSaveSystem
