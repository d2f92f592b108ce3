/*
 * Numbers layer names in order of first request.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

int LayerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto layer =
        static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // Index 32 comes up only for an unknown name when all 32 are taken.
    if (layer == sizeof(LayerMask) * 8) throw std::length_error("All layers are taken");
    if (layer == names.size()) names.emplace_back(name);
    return static_cast<int>(layer);
}
