#pragma once

namespace Vellmark::Quads::GridGeneration::GridConstants {

// Hex units in a world unit, and the inverse. A quad's edge is about 9 hex units long.
constexpr float planeToHex = 8.22f;
constexpr float hexToPlane = 0.121654496f;
// The radius of a patch, in hex units.
constexpr int hexDistance = 72;

}  // namespace Vellmark::Quads::GridGeneration::GridConstants
