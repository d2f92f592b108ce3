/*
 * Finds the node under each pointer by asking the raycasters, then turns the frame's changes into
 * handler calls. Dispatch takes the three mouse buttons first, then the wheel, then the touches.
 * For each pointer it goes through MoveTo, Hover, Press, Drag and Release in that order, skipping
 * those that do not apply, since the later ones use what the earlier ones set. Between frames a
 * Pointer remembers its hovered nodes and its press and drag targets, so a release can reach the
 * node that took the press.
 */
#include "engine/input/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace {

// Pixels that a pressed pointer may wander and still make a click.
constexpr float kDragThreshold = 10;

// Handler types are not components themselves, so the cross-cast finds the Component in the object
// that derives from both, and throws std::bad_cast if there is none.
template <class Handler>
std::vector<Handler*> RunningHandlers(const Node& node) {
    std::vector<Handler*> handlers;
    node.Collect(handlers);
    std::erase_if(handlers, [](Handler* h) { return !dynamic_cast<Component&>(*h).running(); });
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && RunningHandlers<Handler>(*node).empty()) node = node->parent();
    return node;
}

template <class Handler>
void Send(Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (Handler* handler : RunningHandlers<Handler>(*node)) {
        RunGuarded([&] { (handler->*hook)(event); });
    }
}

bool Contains(const std::vector<Node*>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

void PointerRaycaster::StartRaycasting() {
    PointerDispatcher::Instance()->raycasters_.push_back(this);
}

void PointerRaycaster::StopRaycasting() {
    std::erase(PointerDispatcher::Instance()->raycasters_, this);
}

void PointerDispatcher::Pointer::MoveTo(float2 position) {
    event.delta = position - event.position;
    event.position = position;
}

// Nodes in both chains hear nothing: going from one child to its sibling sends an exit to the
// first and an enter to the second, but nothing to their parent.
void PointerDispatcher::Pointer::Hover(Node* node) {
    std::vector<Node*> chain;
    for (; node; node = node->parent()) chain.push_back(node);
    const std::vector<Node*> before = std::exchange(hovered, chain);
    for (Node* left : before) {
        if (!Contains(chain, left)) Send(left, &HoverHandler::OnPointerExit, event);
    }
    for (Node* entered : chain) {
        if (!Contains(before, entered)) Send(entered, &HoverHandler::OnPointerEnter, event);
    }
}

void PointerDispatcher::Pointer::Press(Node* node) {
    event.pressPosition = event.position;
    // Clears the jump to the press position, so the Drag that follows in the same frame returns at
    // once.
    event.delta = float2(0);
    event.pressed = node;
    event.dragging = false;
    mayClick = true;
    pressTarget = NearestWith<PressHandler>(node);
    dragTarget = NearestWith<DragHandler>(node);
    Send(pressTarget, &PressHandler::OnPointerDown, event);
}

void PointerDispatcher::Pointer::Drag() {
    if (!dragTarget || event.delta == float2(0)) return;
    if (!event.dragging) {
        // The distance is straight from the press: 6 right and 8 up makes 10 and starts the drag.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
        event.dragging = true;
        mayClick = false;
        // Clearing pressTarget keeps Release from sending a second OnPointerUp. A node that
        // handles both keeps its press until the release.
        if (pressTarget != dragTarget) {
            Send(std::exchange(pressTarget, nullptr), &PressHandler::OnPointerUp, event);
        }
        Send(dragTarget, &DragHandler::OnBeginDrag, event);
    }
    Send(dragTarget, &DragHandler::OnDrag, event);
}

void PointerDispatcher::Pointer::Release(Node* node) {
    // Decided before OnPointerUp, whose handlers may change which node is nearest.
    const bool click = mayClick && pressTarget == NearestWith<PressHandler>(node);
    Send(pressTarget, &PressHandler::OnPointerUp, event);
    if (click) Send(pressTarget, &PressHandler::OnPointerClick, event);
    if (event.dragging) {
        Send(NearestWith<DropHandler>(node), &DropHandler::OnDrop, event);
        Send(dragTarget, &DragHandler::OnEndDrag, event);
    }
    event.dragging = mayClick = false;
    event.pressed = pressTarget = dragTarget = nullptr;
}

void PointerDispatcher::Pointer::ForgetInactiveNodes() {
    std::erase_if(hovered, [](const Node* node) { return !node->activeInHierarchy(); });
    for (Node** node : {&event.pressed, &pressTarget, &dragTarget}) {
        if (*node && !(*node)->activeInHierarchy()) *node = nullptr;
    }
}

void PointerDispatcher::ForgetInactiveNodes() {
    for (Pointer& pointer : mouse_) pointer.ForgetInactiveNodes();
    for (auto& [id, pointer] : touches_) pointer.ForgetInactiveNodes();
}

PointerDispatcher::Hit PointerDispatcher::HitAt(float2 pixel) const {
    std::vector<PointerRaycaster*> topFirst = raycasters_;
    // Stable, so of two raycasters with equal order the one that started first is asked first.
    std::stable_sort(topFirst.begin(), topFirst.end(), [](const auto* a, const auto* b) {
        return a->raycastOrder() > b->raycastOrder();
    });
    for (PointerRaycaster* raycaster : topFirst) {
        if (Node* node = raycaster->NodeAt(pixel)) return {node, raycaster};
    }
    return {};
}

void PointerDispatcher::Dispatch(Input& input) {
    DispatchMouse(input);
    for (const Touch& touch : input.touches_) DispatchTouch(touch, input.touches_.size() == 1);
}

void PointerDispatcher::DispatchMouse(Input& input) {
    const Hit hit = input.mouseInWindow_ ? HitAt(input.mousePosition_) : Hit();
    for (int button = 0; button < 3; ++button) {
        Pointer& pointer = mouse_[button];
        pointer.event.pointerId = PointerEvent::kLeftButton - button;
        pointer.MoveTo(input.mousePosition_);
        if (button == 0) pointer.Hover(hit.node);
        // Read from mouseButtons_ and not through GetMouseButtonDown, which also counts the first
        // finger; DispatchTouch handles that one.
        if (input.mouseButtons_[button].wentDown) pointer.Press(hit.node);
        pointer.Drag();
        if (input.mouseButtons_[button].wentUp) pointer.Release(hit.node);
    }
    DispatchWheel(input, hit);
}

void PointerDispatcher::DispatchWheel(Input& input, const Hit& hit) {
    if (input.wheel_ == 0 || !hit.node) return;
    if (Node* scroller = NearestWith<ScrollHandler>(hit.node)) {
        // A copy, so the scroll amount does not stay in the left button's event.
        PointerEvent event = mouse_[0].event;
        event.scroll = input.wheel_;
        Send(scroller, &ScrollHandler::OnScroll, event);
    } else if (hit.raycaster->allowsWheelPinch()) {
        // Kept for Input::BeginWheelPinch, which turns it into two touches.
        input.wheelForPinch_ += input.wheel_;
    }
}

void PointerDispatcher::DispatchTouch(const Touch& touch, bool alone) {
    Pointer& pointer = touches_[touch.id];
    Node* node = HitAt(touch.position).node;
    pointer.event.pointerId = touch.id;
    pointer.MoveTo(touch.position);
    pointer.Hover(node);
    if (touch.phase == Touch::Phase::Began) pointer.Press(node);
    // Fingers that were down together made a gesture, however little they moved.
    pointer.mayClick &= alone;
    pointer.Drag();
    if (touch.phase == Touch::Phase::Ended) {
        pointer.Release(node);
        // Sends the exits for the nodes still hovered. Erasing the entry then lets a later touch
        // with the same number start afresh.
        pointer.Hover(nullptr);
        touches_.erase(touch.id);
    }
}
