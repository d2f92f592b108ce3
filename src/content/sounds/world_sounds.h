// The sounds of the world, a few variants of each.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Vellmark::WorldSounds {

// The wooden pop of an edit. All variants have one note, so that a run of taps plays a scale.
std::vector<AudioClipPtr> Pops();
// A block meets the sea. They are meant to be played at 0.5 to 0.8 of their speed.
std::vector<AudioClipPtr> Splashes();
// A chip falls on the town, or into the water.
std::vector<AudioClipPtr> Clatters();
std::vector<AudioClipPtr> Plips();
// Birds take off.
std::vector<AudioClipPtr> WingFlaps();

}  // namespace Vellmark::WorldSounds
