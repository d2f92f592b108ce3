#pragma once

#include "economy/language_manager.h"

// The saved-town panel. It also chooses the first town and saves at quit.
class FileManager final : public LanguageManager {
public:
    void LoadOrCreateSettingsData();
    // Loads the first town, or lets the player pick one.
    void OnStart();
    // False when the town should have been written and was not.
    bool SaveCurrent(bool askedByPlayer);
    void SaveSettings();

    // The side menu's New button.
    void AskNewTown();
    // The dimmer's node has been deactivated.
    void OnDimmerGone();
};
