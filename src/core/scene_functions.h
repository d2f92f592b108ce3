// New objects are active, and stand at their parent's origin as its last child.
#pragma once

#include "engine/scene/node.h"

namespace Qz::Utils::SceneFunctions {

inline Node& GetNewSceneObject(std::string name, Node& parent) {
    return parent.AddChild(std::move(name));
}

template <class T>
T& GetNewObject(std::string name, Node& parent) {
    return GetNewSceneObject(std::move(name), parent).Add<T>();
}

template <class T>
T& GetNewObject(Node& parent) {
    return GetNewObject<T>({}, parent);
}

}  // namespace Qz::Utils::SceneFunctions
