// The pieces that "screen.h" puts together, and what they share.
#pragma once

#include "layout/screen/kit.h"
#include "ui/button_looks.h"
#include "ui/palette.h"
#include "ui/ui_master.h"

namespace Vellmark {

Kit::Box AddCanvas(Node& sceneRoot, std::string name, int order);

// A pointer button with an icon and words, which shares its row equally with the others.
Ui::BaseButton& AddCommand(Kit::Box row, std::string name, Icon icon, const Kit::Words& words,
                           Kit::Tone tone = Kit::Tone::Plain);
// One that has to be held while a bar fills it.
Ui::ProgressBarButton& AddHoldCommand(Kit::Box row, std::string name, Icon icon,
                                      const Kit::Words& words, float seconds);

// Each enters itself in `master`. The palette's node lies in a canvas group, which is returned.
CanvasGroup& AddPalette(Kit::Box parent, Ui::UiMaster& master, const Palette& palette);
// The screenshot frame goes into `frameLayer`; the messages go into the game view.
void AddSideMenu(Kit::Box parent, Kit::Box frameLayer, Ui::UiMaster& master);
void AddTownBrowser(Kit::Box parent, Ui::UiMaster& master);

}  // namespace Vellmark
