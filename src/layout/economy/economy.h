// The economy layer's share of the screen.
#pragma once

#include "layout/screen/screen.h"

class BtnManager;
class FileManager;
class SetManager;
class ShopManager;
class SignManager;
class TurntableManager;

// Adds all that follows, with GameManager and the host's bridges, and wires them together.
void AddEconomy(const Vellmark::ScreenRegions& regions);

// The labels, the bottom bar and the preview's controls.
void AddHud(Kit::Box parent, CanvasGroup& palette);

// The five panels, hidden.
SetManager& AddSettingsPanel(Kit::Box parent);
ShopManager& AddShopPanel(Kit::Box parent);
SignManager& AddSignInPanel(Kit::Box parent);
FileManager& AddTownsPanel(Kit::Box parent);
TurntableManager& AddWheelPanel(Kit::Box parent);

// The templates of the six dialogs, the milestone box and the shell pop-up.
void AddDialogTemplates();
