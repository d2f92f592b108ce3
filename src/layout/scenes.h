#pragma once

namespace Vellmark {

// Defines the game's two scenes and loads the boot scene, which does the rest over the next frames.
void BootGame();

}  // namespace Vellmark
