/*
 * Edits one line of text, held as code points and sent to the label as UTF-8. A click gives a
 * field the focus, which is shared by the class so that one field at most has it; LateUpdate then
 * feeds it keystrokes, ends the edit on a press elsewhere and draws the caret. Typing and deleting
 * go through Replace, and caret moves through MoveCaret, which also drops the selection, restarts
 * the blink and refreshes the label.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/app/display.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"

namespace {

constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.3f;
constexpr float kBlinkSeconds = 1.1f;

// Where the caret stands before the letter of that index, or after the last one.
float CaretX(const Typesetting& line, size_t index, float whenEmpty) {
    if (line.letters.empty()) return whenEmpty;
    if (index < line.letters.size()) return line.letters[index].position.x;
    return line.letters.back().position.x + line.letters.back().advance;
}

}  // namespace

InputField::~InputField() {
    // Keeps the shared pointer from outliving the field it points to.
    if (focused()) focused_ = nullptr;
}

std::string InputField::text() const {
    return EncodeUtf8(letters_);
}

void InputField::SetText(std::string_view text) {
    letters_ = DecodeUtf8(text);
    MoveCaret(letters_.size());
}

void InputField::OnPointerDown(const PointerEvent&) {
    pressFrame_ = Time::frameCount();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!event.primary()) return;
    if (!focused()) return BeginEdit();

    const float x = label->node().InverseTransformPoint(float3(event.position, 0)).x;
    // A letter counts as left once its midpoint is passed: at 10 with an advance of 8, a click at
    // 15 puts the caret after it.
    const auto isLeft = [&](const auto& letter) {
        return letter.position.x + letter.advance / 2 < x;
    };
    MoveCaret(std::ranges::count_if(label->Typeset().letters, isLeft));
}

void InputField::BeginEdit() {
    if (focused_) focused_->EndEdit();
    focused_ = this;
    Display::Instance()->SetTextInput(true);
    MoveCaret(letters_.size());
    // Must follow MoveCaret, which clears the flag. The caret thus stands at the end whenever all
    // is selected.
    allSelected_ = !letters_.empty();
}

void InputField::EndEdit() {
    if (!focused()) return;
    // Released first, so that Show hides the caret and an EndEdit called from the signal's handler
    // returns at once.
    focused_ = nullptr;
    Display::Instance()->SetTextInput(false);
    MoveCaret(letters_.size());
    onEndEdit(text());
}

void InputField::OnDisable() {
    EndEdit();
}

void InputField::LateUpdate() {
    for (const Input::Keystroke& keystroke : Input::keystrokes()) {
        // Focus is tested for each keystroke, because one of them may end the edit and the rest
        // must then be ignored.
        if (focused()) std::visit([this](const auto& stroke) { Take(stroke); }, keystroke);
    }
    const bool pressed = Input::GetMouseButtonDown(MouseButton::Left);
    // A press on this field was stamped by OnPointerDown with the current frame, so it does not
    // end the edit.
    if (pressed && pressFrame_ != Time::frameCount()) EndEdit();
    if (focused()) ShowCaret();
}

void InputField::Take(const KeyChanged& key) {
    if (!key.down) return;
    const size_t end = letters_.size();
    // Clamped because the index is unsigned and would wrap below 0. At the start, backspace then
    // erases no letters, though it still removes a selection.
    const size_t before = caretIndex_ > 0 ? caretIndex_ - 1 : 0;
    const size_t after = std::min(caretIndex_ + 1, end);
    if (key.key == "return" || key.key == "keypad enter" || key.key == "escape") EndEdit();
    if (key.key == "backspace") Replace(before, caretIndex_ - before, {});
    if (key.key == "delete") Replace(caretIndex_, after - caretIndex_, {});
    if (key.key == "left") MoveCaret(allSelected_ ? 0 : before);
    if (key.key == "right") MoveCaret(after);
    if (key.key == "home") MoveCaret(0);
    if (key.key == "end") MoveCaret(end);
}

void InputField::Take(const TextTyped& typed) {
    std::u32string letters = DecodeUtf8(typed.text);
    std::erase_if(letters, [this](char32_t letter) {
        return digitsOnly ? letter < '0' || letter > '9' : letter < ' ';
    });
    if (!letters.empty()) Replace(caretIndex_, 0, letters);
}

// A selection is replaced whatever the range.
void InputField::Replace(size_t from, size_t count, std::u32string_view letters) {
    const std::u32string former = letters_;
    if (allSelected_) {
        letters_.clear();
        // The old index may lie past the end of the emptied string, where erase and insert throw.
        from = 0;
    }
    letters_.erase(from, count);
    // Signed, since the text may already exceed the limit. With a limit of 32 and 30 letters left,
    // a typed run of 5 is cut to its first 2.
    const int room = characterLimit - static_cast<int>(letters_.size());
    letters = letters.substr(0, std::max(room, 0));
    letters_.insert(from, letters);
    MoveCaret(from + letters.size());
    // Raised last, after the caret and label are up to date, and only if the letters differ.
    if (letters_ != former) onValueChanged(text());
}

void InputField::MoveCaret(size_t index) {
    caretIndex_ = index;
    allSelected_ = false;
    blinkStart_ = Time::unscaledTime();
    Show();
}

void InputField::Show() const {
    label->SetReadsTags(false);
    label->SetText(text());
    if (placeholder) placeholder->SetActive(letters_.empty() && !focused());
    caret->node().SetActive(focused());
}

void InputField::ShowCaret() const {
    const Typesetting line = label->Typeset();
    const float middle = label->rectTransform().rect().center().x;
    const float right = CaretX(line, caretIndex_, middle);
    const float left = allSelected_ ? CaretX(line, 0, middle) : right;
    // With edges at 40 and 100 and the label's middle at 60, the caret is 62 wide and sits at 10.
    // Without a selection both edges coincide and only the caret's own width remains.
    caret->SetExtent(0, right - left + kCaretWidth);
    caret->SetAnchoredPosition({(left + right) / 2 - middle, 0});

    const float blink = std::fmod(Time::unscaledTime() - blinkStart_, kBlinkSeconds);
    // Lit for the first half of each period, so the caret shows right after a move.
    const float alpha = allSelected_ ? kSelectionAlpha : blink < kBlinkSeconds / 2 ? 1 : 0;
    caret->node().Get<Graphic>().SetAlpha(alpha);
}

void InputField::Relink(const CopyMap& copies) {
    copies.Relink(label, caret, placeholder, onValueChanged, onEndEdit);
}
