#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

class Node;

// A control that a pointer can reach at this moment.
struct Control {
    Node* node = nullptr;
    float2 pixel;
    // Its path in the screen, which controls of one kind share, such as those of all cards.
    std::string role;
    float secondsToHold = 0;
    float weight = 1;
};

std::string RoleOf(const Node& control);
std::vector<Control> ReachableControls();
// The control that a press there would reach, if any.
Node* ControlAt(float2 pixel);

// Draws the monkey to the controls that it has used least, and to those that it has seen lead
// there. It knows nothing of the game beforehand.
class Curiosity {
public:
    // Sets their weights. Those that have just appeared are put down to the last control used.
    void Weigh(std::vector<Control>& controls);
    void Used(const std::string& role);
    int rolesUsed() const;

private:
    struct Memory {
        int uses = 0;
        float appeal = 1;
        std::map<const Memory*, int> ledTo;  // how often each appeared after a use
    };

    void SpreadAppeal();

    std::map<std::string, Memory> roles_;
    std::set<Memory*> lastSeen_;
    Memory* lastUsed_ = nullptr;
};
