/*
 * Finds the controls that a press can reach and weighs them, favouring those seldom used and those
 * that have led to such. Controls are remembered by role, a path of names without digits plus the
 * circumstances, so similar cards share one memory. Weigh() rates the controls on the screen, and
 * Used() notes the one pressed; the next Weigh() credits it with the roles that have newly
 * appeared. The memories point to one another, so they must keep their addresses.
 */
#include "play/monkey/curiosity.h"

#include <algorithm>

#include "economy/current_town.h"
#include "economy/hint_ctrl.h"
#include "economy/shell_managwe.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "ui/button_looks.h"
#include "ui/save_card.h"
#include "ui/save_menu.h"
#include "ui/ui_master.h"

using namespace Vellmark::Ui;

namespace {

// An unused role has an appeal of 1, so a control that surely leads to it gets at least 0.7, and
// one a step further back 0.49.
constexpr float kAppealKeptPerStep = 0.7f;
constexpr float kLongPressSeconds = 0.3f;

// What makes one control do different things.
std::string Circumstance(const Node& control) {
    if (const auto* dialog = control.FindInParents<HintCtrl>())
        return " " + dialog->texts[1]->text();
    if (const auto* sample = control.FindInParents<ShellManagwe>()) {
        return sample->Set_Bool ? " unlocked" : "";
    }
    const auto* card = control.FindInParents<SaveCard>();
    const SaveMenu& browser = *UiMaster::Instance()->saveMenu;
    // The enlarged view is not inside a card, so its controls take the circumstances of the card
    // it shows, if there is one.
    if (control.IsWithin(*browser.focusScaleAnim)) card = browser.focusedCard;
    return card && CurrentTown::Instance()->Is(card->node().name()) ? " of the open town" : "";
}

void AddWaysToPress(Control control, std::vector<Control>& controls) {
    // Held a second longer than the button needs, so that the hold completes.
    if (const auto* hold = control.node->TryGet<ProgressBarButton>()) {
        control.secondsToHold = hold->holdTime + 1;
    }
    controls.push_back(control);
    if (control.node->TryGet<SaveCard>()) {
        controls.push_back(
            {control.node, control.pixel, control.role + " long", kLongPressSeconds});
    }
}

void CollectControls(Node& node, Canvas& canvas, std::vector<Control>& controls) {
    if (!node.activeSelf()) return;
    if (node.TryGet<PressHandler>()) {
        // The middle of a backdrop or a card may be covered by another control.
        const Rect area = node.Get<RectTransform>().screenRect();
        // Only the first spot that hits this control, or a part of it without a handler of its
        // own, is used. A control covered at all three is left out.
        for (const float2& spot : {float2(0.5f), float2(0.5f, 0.9f), float2(0.03f, 0.1f)}) {
            const float2 pixel = glm::mix(area.min(), area.max(), spot);
            const Node* hit = canvas.NodeAt(pixel);
            if (!hit || hit->FindInParents<PressHandler>() != node.TryGet<PressHandler>()) continue;
            AddWaysToPress({&node, pixel, RoleOf(node)}, controls);
            break;
        }
    }
    for (Node& child : node.children()) CollectControls(child, canvas, controls);
}

}  // namespace

std::string RoleOf(const Node& control) {
    std::string role;
    for (const Node* node = &control; node; node = node->parent())
        role.insert(0, "/" + node->name());
    // Done before the circumstance is added, so digits in a dialog's text still tell roles apart.
    std::erase_if(role, [](char letter) { return letter >= '0' && letter <= '9'; });
    return role + Circumstance(control);
}

std::vector<Control> ReachableControls() {
    Node& screen = UiMaster::Instance()->node();
    Canvas& canvas = screen.Get<Canvas>();
    canvas.Arrange();
    std::vector<Control> controls;
    CollectControls(screen, canvas, controls);
    return controls;
}

Node* ControlAt(float2 pixel) {
    Canvas& canvas = UiMaster::Instance()->node().Get<Canvas>();
    canvas.Arrange();
    Node* control = canvas.NodeAt(pixel);
    while (control && !control->TryGet<PressHandler>()) control = control->parent();
    return control;
}

void Curiosity::Weigh(std::vector<Control>& controls) {
    SpreadAppeal();
    std::map<std::string_view, int> namesakes;
    std::set<Memory*> seen;
    for (Control& control : controls) {
        Memory& role = roles_[control.role];
        // Counts a role once per call, and only if it was absent at the last one.
        const bool appeared = seen.insert(&role).second && !lastSeen_.contains(&role);
        if (appeared && lastUsed_) ++lastUsed_->ledTo[&role];
        // A long row of cards weighs little more than its first.
        const auto rank = static_cast<float>(++namesakes[control.role]);
        // With an appeal of 0.7, the first of a role weighs 0.49 and the third about 0.16.
        control.weight = role.appeal * role.appeal / rank;
    }
    lastSeen_ = std::move(seen);
    lastUsed_ = nullptr;
}

void Curiosity::Used(const std::string& role) {
    lastUsed_ = &roles_[role];
    ++lastUsed_->uses;
}

int Curiosity::rolesUsed() const {
    return std::ranges::count_if(roles_, [](const auto& role) { return role.second.uses > 0; });
}

// One step of the way at each call.
void Curiosity::SpreadAppeal() {
    for (auto& [name, role] : roles_) {
        // Unused gives 1, used once 0.25, used twice 0.11.
        role.appeal = 1 / static_cast<float>((1 + role.uses) * (1 + role.uses));
        for (const auto& [next, times] : role.ledTo) {
            // Never divides by zero: ledTo is filled only after Used() has raised the count.
            const float likelihood = static_cast<float>(times) / static_cast<float>(role.uses);
            role.appeal = std::max(role.appeal, kAppealKeptPerStep * likelihood * next->appeal);
        }
    }
}
