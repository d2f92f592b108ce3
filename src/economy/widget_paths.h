// What the panels share in writing to their widgets.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/node.h"

// The descendant that the layout must have put at that path. Throws std::logic_error.
inline Node& NodeAt(const Node& root, const std::string& path) {
    Node* found = root.Find(path);
    if (!found) throw std::logic_error(root.name() + " has no " + path);
    return *found;
}

// How an amount is shown.
inline std::string Times(int amount) {
    return "X" + std::to_string(amount);
}
