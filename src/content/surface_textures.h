// The textures of the world, painted by code.
#pragma once

#include "engine/gfx/resources.h"

namespace Vellmark {

// The channels of the pattern texture. Each is a grey picture that repeats, with 0.5 for no change.
enum PatternChannel { kMottleChannel, kTileChannel, kMasonryChannel, kCobbleChannel };

// "_PatternTex".
TexturePtr MakePatternTexture();

// "_WaveTex": the sea's slope in red and green, and a quarter of a period later in blue and alpha.
// Turning from one to the other sets the waves travelling.
TexturePtr MakeWaveTexture();

// "_SurfaceTex": a column for each Surface, which tells the shaders how to paint it.
TexturePtr MakeSurfaceTable();

}  // namespace Vellmark
