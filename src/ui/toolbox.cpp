/*
 * Eases the buttons of the tool strip and keeps one tool and one colour chosen. OnEnable gives
 * each button its handler, and OnPointerUp calls it, unless the button is disabled or the pointer
 * has left. For a tool or colour the handler also hangs the arrow on the chosen button, and Glide
 * draws it in frame by frame. LateUpdate asks the maker what can be undone, redone or cleared, and
 * disables those three buttons to match.
 */
#include "ui/toolbox.h"

#include <cmath>

#include "engine/base/time.h"
#include "ui/distance_field.h"
#include "world/maker.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

constexpr float kSpeed = 16, kDisablingSpeed = 24;
constexpr float kGreyedOut = 0.2f;
// An arrow is this much longer for every unit that it has still to go.
constexpr float kStretchPerUnit = 0.01f;

float ShareLeft(float speed) {
    // The share depends on time and not on the number of frames: two frames of half the length
    // multiply to the same result.
    return std::exp(-speed * Time::deltaTime());
}

void Ease(float& value, bool on, float speed) {
    value = Lerp(on ? 1.0f : 0.0f, value, ShareLeft(speed));
}

// Makes the buttons choose among themselves, and pull the arrow along.
template <class Choice>
void BindChoice(const std::vector<Ui::ToolsButton*>& buttons, Choice& choice, Node& arrow) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->onClicked = [&buttons, &choice, &arrow, i] {
            // The choice doubles as an index, so the buttons must stand in the order of the enum's
            // values. Deselecting first keeps a button selected when it is clicked again.
            buttons[static_cast<size_t>(choice)]->selected = false;
            choice = static_cast<Choice>(i);
            buttons[i]->selected = true;
            // The arrow stays where it is on screen, and its local position becomes the distance
            // still to go, which Glide shrinks to 0.
            arrow.SetParent(buttons[i]->node(), Keep::WorldPose);
        };
    }
}

void Glide(Node& arrow) {
    arrow.SetLocalPosition(arrow.localPosition() * ShareLeft(kSpeed));
    // At 50 units away the arrow is 1.5 times as long and 0.8 times as wide; on arrival both are
    // 1.
    const float stretch = 1 + kStretchPerUnit * std::abs(arrow.localPosition().y);
    arrow.child(0).SetLocalScale({2 / (stretch + 1), stretch, 1});
}

}  // namespace

namespace Ui {

void ToolsButton::OnPointerEnter(const PointerEvent& event) {
    if (!event.dragging) hovered = true;
}

// A release elsewhere leaves `hovered` off: no exit would follow, and the button would stay lifted.
void ToolsButton::OnPointerUp(const PointerEvent&) {
    if (hovered && !disabled && onClicked) onClicked();
    down = false;
}

void ToolsButton::Update() {
    Ease(hoverLerp, hovered, kSpeed);
    // A click sets downLerp to 1 outright, so even a quick tap shows its dip and eases back from
    // here.
    Ease(downLerp, down, kSpeed);
    Ease(selectedLerp, selected, kSpeed);
    Ease(disabledLerp, disabled, kDisablingSpeed);

    const auto sunk = [this](float lift) { return Lerp(lift, 0.9f, disabledLerp); };
    // A button that is hovered and selected lifts to 2.2. Fully disabled, it sinks to 0.9 whatever
    // else applies.
    Show(*foreground, sunk(sunk(1.2f + 0.8f * hoverLerp) + 0.2f * selectedLerp));
    Show(*backround, 0.9f + 0.1f * hoverLerp + 0.1f * selectedLerp);
    foreground->SetFill(Lerp(1.0f, kGreyedOut, disabledLerp));
    foreground->SetOutline(foreground->fill());
}

void ToolsButton::Show(DistanceFieldSettings& layer, float lift) const {
    layer.node().SetLocalPosition({0, -downLerp, 0});
    layer.node().SetLocalScale({float2(layer.node().localScale()), lift});
    layer.SetCutoff(0.5f - 0.1f * hoverLerp);
}

}  // namespace Ui

void Toolbox::OnEnable() {
    BindChoice(toolsButtons, currentTool, *toolArrow);
    BindChoice(colorButtons, currentVoxelType, *colorArrow);
    undoButton->onClicked = [this] { master->maker->UndoCommand(); };
    redoButton->onClicked = [this] { master->maker->RedoCommand(); };
    clearButton->onClicked = [this] { master->maker->ClearCommand(); };
}

void Toolbox::Start() {
    // Needs the handlers from OnEnable, and at least one button in each list.
    toolsButtons.front()->onClicked();
    colorButtons.front()->onClicked();
    // The handlers have just hung the arrows on their buttons; zero puts them in place without a
    // glide.
    toolArrow->SetLocalPosition(float3(0));
    colorArrow->SetLocalPosition(float3(0));
}

void Toolbox::LateUpdate() {
    Glide(*toolArrow);
    Glide(*colorArrow);
    undoButton->disabled = !master->maker->CanUndo();
    redoButton->disabled = !master->maker->CanRedo();
    clearButton->disabled = !master->maker->CanClear();
}

}  // namespace Vellmark
