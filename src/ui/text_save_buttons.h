#pragma once

#include <optional>
#include <string>

#include "ui/ui_master.h"

namespace Vellmark::Ui {

class SimpleMessage;

// Copies the town's text code into a buffer of the game's own, and loads that as a new town. The
// system's clipboard plays no part.
class TextSaveButtons final : public UniqueComponent,
                              public UiMaster::IUiSetup,
                              public SoleInstance<TextSaveButtons> {
public:
    SimpleMessage* copyMessage = nullptr;
    SimpleMessage* loadMessage = nullptr;
    // Nothing after it has been used.
    std::optional<std::string> Buyffer = "";

    void Button_CopyToClipboard();
    void Button_LoadFromClipboard();

    void OnStart(UiMaster& master) override { master_ = &master; }

private:
    UiMaster* master_ = nullptr;
};

}  // namespace Vellmark::Ui
