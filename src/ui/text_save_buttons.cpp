/*
 * Copies the town's code into Buyffer and loads a town from it, with a short message about the
 * result. A load first saves the present town, then takes the code out of the buffer and tries it.
 */
#include "ui/text_save_buttons.h"

#include <utility>

#include <fmt/format.h>

#include "economy/game_manager.h"
#include "engine/base/log.h"
#include "ui/save_menu.h"
#include "ui/simple_message.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

constexpr size_t kLettersShown = 20;
constexpr float kCopySeconds = 1, kRefusalSeconds = 2;

std::string Shortened(const std::string& code) {
    // A code of 25 letters shows 20 and the dots; one of exactly 20 shows whole.
    return fmt::format("{:.{}}{}", code, kLettersShown, code.size() > kLettersShown ? "..." : "");
}

}  // namespace

void TextSaveButtons::Button_CopyToClipboard() {
    if (GameManager::Instance()->Preview) return;
    Buyffer = master_->worldMaster->GetSaveString();
    copyMessage->ShowMessage(Shortened(*Buyffer), kCopySeconds);
}

void TextSaveButtons::Button_LoadFromClipboard() {
    if (!Buyffer) return loadMessage->ShowTerm("Menu/Clipboard/NotAString", kRefusalSeconds);
    // A failed save has its own notice, and is no fault of the code, which is kept for another try.
    if (!master_->saveMenu->SaveCurrent()) return;

    // The buffer is emptied whether or not the code loads, so another try needs a new copy.
    const std::string code = *std::exchange(Buyffer, std::nullopt);
    if (master_->worldMaster->SaveCurrentAndLoadAsNew(code)) return;
    Log::Info("The town code \"{}\" does not load.", Shortened(code));
    loadMessage->SetParam("STRING", '"' + Shortened(code) + '"');
    loadMessage->ShowTerm("Menu/Clipboard/DoesNotWork", kRefusalSeconds);
}

}  // namespace Vellmark::Ui
