#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/input/pointer_events.h"

class Input;
struct Touch;

// Turns the state of mouse and touches into calls of the handlers in pointer_events.h.
class PointerDispatcher : public SoleInstance<PointerDispatcher> {
public:
    void Dispatch(Input& input);
    // A node that has been hidden hears no more of the pointer that was on it.
    void ForgetInactiveNodes();

private:
    friend class PointerRaycaster;

    struct Hit {
        Node* node = nullptr;
        const PointerRaycaster* raycaster = nullptr;
    };

    // A mouse button or a finger.
    struct Pointer {
        PointerEvent event;
        std::vector<Node*> hovered;  // from the node beneath it upwards
        Node* pressTarget = nullptr;
        Node* dragTarget = nullptr;
        bool mayClick = false;

        void MoveTo(float2 position);
        void Hover(Node* node);
        void Press(Node* node);
        void Drag();
        void Release(Node* node);
        void ForgetInactiveNodes();
    };

    Hit HitAt(float2 pixel) const;
    void DispatchMouse(Input& input);
    void DispatchWheel(Input& input, const Hit& hit);
    void DispatchTouch(const Touch& touch, bool alone);

    std::vector<PointerRaycaster*> raycasters_;
    std::array<Pointer, 3> mouse_;  // the left button's does the hovering
    std::map<int, Pointer> touches_;
};
