/*
 * Shows a plain message or a localized term on one text, then lets it go. Both ways end in Show,
 * which restarts the timer, the fade and the position, so a new message can replace one still on
 * screen. Update counts down, and runs only while a message is up.
 */
#include "ui/simple_message.h"

#include "engine/base/time.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"

namespace Vellmark::Ui {
namespace {

constexpr float kDriftSpeed = 3;

}  // namespace

void SimpleMessage::OnStart(UiMaster&) {
    // Kept before the first Show, which puts the text back here each time.
    startPos = node().localPosition();
}

void SimpleMessage::OnSetup(UiMaster&) {
    UiMaster::AddState(openState.Subscribe(node().Get<CanvasGroup>()));
}

LocalizedText& SimpleMessage::Binding() const {
    // The binding is added on first use if the text has none.
    auto* binding = text->node().TryGet<LocalizedText>();
    return binding ? *binding : text->node().Add<LocalizedText>();
}

void SimpleMessage::ShowMessage(const std::string& message, float time) {
    Binding().SetTerm({});
    text->SetText(message);
    Show(time);
}

void SimpleMessage::ShowTerm(const std::string& term, float time) {
    Binding().SetTerm(term);
    Show(time);
}

void SimpleMessage::SetParam(const std::string& param, const std::string& value) {
    Binding().SetParam(param, value);
}

void SimpleMessage::Show(float time) {
    openState.SetTarget(1);
    SetEnabled(true);
    timer = time;
    node().SetLocalPosition(startPos);
}

void SimpleMessage::Update() {
    const float seconds = Time::unscaledDeltaTime();
    timer -= seconds;
    // A message of 2 seconds drifts about 6 units.
    node().SetLocalPosition(node().localPosition() - kRight * kDriftSpeed * seconds);
    if (timer >= 0) return;
    // The drift ends here, so the text fades out standing still.
    SetEnabled(false);
    openState.SetTarget(0);
}

}  // namespace Vellmark::Ui
