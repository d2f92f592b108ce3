#pragma once

#include <cstdint>
#include <string_view>

// Every node lies on one of 32 layers, by which cameras and ray casts choose. Layer 0 is "Default".
using LayerMask = uint32_t;

constexpr LayerMask kAllLayers = ~0u;

constexpr LayerMask MaskOfLayer(int layer) {
    return 1u << layer;
}

// A name gets its number when it is first asked for and keeps it for the life of the process.
int LayerNamed(std::string_view name);

template <class... Names>
LayerMask MaskOfLayers(Names... names) {
    return (MaskOfLayer(LayerNamed(names)) | ...);
}
