#pragma once

#include <cstdint>

// What went to the graphics device.
struct DrawStats {
    int draws = 0;
    int64_t triangles = 0;
    int64_t uploadedVertices = 0;
};
