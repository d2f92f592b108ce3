/*
 * Reuses nodes made from templates, with one queue of idle nodes for each name.
 */
#include "economy/object_pool.h"

#include <stdexcept>

#include "engine/scene/scene.h"

ObjectPool& ObjectPool::GetInstance() {
    return Instance() ? *Instance() : Scene::Instance()->AddAsset<ObjectPool>();
}

Node& ObjectPool::GetObj(const std::string& name, Node& parent) {
    std::deque<Node*>& idle = pool[name];
    if (idle.empty()) {
        const Node* source = Scene::Instance()->FindTemplate("Prefabs/" + name);
        if (!source) throw std::logic_error("There is no template Prefabs/" + name);
        return source->Instantiate(parent);
    }
    Node& instance = *idle.front();
    idle.pop_front();
    instance.SetParent(parent);
    // A recycled node stays under its parent, so it is moved to the end to be drawn on top.
    instance.SetSiblingIndex(parent.childCount() - 1);
    instance.SetActive(true);
    return instance;
}

// Call it once for each GetObj, with the node's name unchanged, as the name selects the queue.
void ObjectPool::RecycleObj(Node& instance) {
    instance.SetActive(false);
    pool[instance.name()].push_back(&instance);
}
