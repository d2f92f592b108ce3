#pragma once

#include "engine/audio/audio_source.h"

namespace Vellmark {

// Quiet wooden ticks: a lower one as a button goes down, a brighter one as it clicks, and a dull
// one from a button that has nothing to do.
AudioClipPtr MakeButtonDownSound();
AudioClipPtr MakeButtonClickSound();
AudioClipPtr MakeButtonDisabledSound();
// A small bell, which the loading screen plays from 0.4 to 3 times its pitch.
AudioClipPtr MakeLoadingNote();

}  // namespace Vellmark
