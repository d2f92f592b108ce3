#pragma once

#include <string>

#include "engine/input/input_events.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/signal.h"
#include "engine/widgets/widget.h"

class Text;

// One line of text to edit. A click gives it the keyboard and selects all; return, escape or a
// press elsewhere ends the edit.
class InputField final : public Widget, public PressHandler {
public:
    Text* label = nullptr;
    // A graphic centred on the label, which the field moves and, over a selection, widens.
    RectTransform* caret = nullptr;
    // Optional; shown while the field is empty.
    Node* placeholder = nullptr;
    int characterLimit = 32;
    bool digitsOnly = false;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    InputField() = default;
    InputField(const InputField&) = default;
    ~InputField() override;

    // UTF-8.
    std::string text() const;
    // Raises nothing: the signals tell of the player's edits only.
    void SetText(std::string_view text);

    bool focused() const { return focused_ == this; }
    static bool AnyFocused() { return focused_ != nullptr; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Start() override { Show(); }
    void OnDisable() override;
    // Late, so that the steps of this frame still see the keyboard as taken.
    void LateUpdate() override;
    void Relink(const CopyMap& copies) override;

private:
    void BeginEdit();
    void EndEdit();
    void Take(const KeyChanged& key);
    void Take(const TextTyped& typed);
    void Replace(size_t from, size_t count, std::u32string_view letters);
    void MoveCaret(size_t index);
    void Show() const;
    void ShowCaret() const;

    static inline InputField* focused_ = nullptr;

    std::u32string letters_;
    size_t caretIndex_ = 0;
    bool allSelected_ = false;
    int pressFrame_ = -1;
    float blinkStart_ = 0;
};
