#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/base/sole_instance.h"

class Node;

// Instances of the templates under "Prefabs/", kept by name while they are not in use.
class ObjectPool : public SoleInstance<ObjectPool> {
public:
    // Made on first use and kept with the scene.
    static ObjectPool& GetInstance();

    // An active instance, as the last child of `parent`. Throws when there is no such template.
    Node& GetObj(const std::string& name, Node& parent);
    // Deactivates it where it is.
    void RecycleObj(Node& instance);

private:
    std::map<std::string, std::deque<Node*>> pool;
};
