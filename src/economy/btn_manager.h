#pragma once

#include "economy/language_manager.h"
#include "engine/base/sole_instance.h"

// The on-screen buttons, and the labels of block count and height.
class BtnManager final : public LanguageManager, public SoleInstance<BtnManager> {
public:
    // A negative number keeps the one shown.
    void Set_Height(int height);
    // Also pays the milestone of that count.
    void Set_Building(int count);
    // Leaves remove mode.
    void Set_Build();
    // Shows or hides the preview's controls, as GameManager::Preview says.
    void Set_Preview();
};
