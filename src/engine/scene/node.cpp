/*
 * Keeps the tree of nodes: ownership, order, activation and copying. A parent's list owns its
 * children, so a move takes the pointer out with Detach and hands it to Adopt. SetActive,
 * SetParent and Instantiate end in RefreshActivation, which spreads the flag down the tree and
 * then lets the affected components call their hooks. Copies are built dormant and relinked before
 * they wake.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scene.h"

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

void Node::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = static_cast<uint8_t>(layer);
    NotifyComponents();
}

// Siblings are not renumbered when one comes or goes. Each remembers where it last was, which is
// nearly always right and otherwise close.
int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    const int count = parent_->childCount();
    // Searches outwards from the hint: with 5 siblings and hint 3 it tries 3 and 4, then 2, then
    // 1, skipping 5 as out of range. The loop has no other end, so the node must be in its
    // parent's list.
    for (int below = std::min(siblingHint_, count - 1), above = below + 1;; --below, ++above) {
        if (below >= 0 && siblings[below].get() == this) return siblingHint_ = below;
        if (above < count && siblings[above].get() == this) return siblingHint_ = above;
    }
}

Node& Node::AddChild(std::string name) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name)));
    // Set directly, as a new node has no components or children to refresh.
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->siblingHint_ = childCount();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) throw std::logic_error(fmt::format("The root \"{}\" cannot move", name_));
    // Found first, since siblingIndex() needs both parent_ and this node's entry in the list.
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (parent_ == &parent) return;
    // Below its own descendant the node would own itself. Checked before anything is changed.
    if (parent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot move below itself", name_));
    }
    // Must precede Detach, as the world pose is read through the old parent.
    if (keep == Keep::WorldPose) TakePoseUnder(parent);
    parent.Adopt(Detach());
    MarkPoseStale();
    RefreshActivation();
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, parent_->childCount() - 1);
    const auto first = parent_->children_.begin();
    if (to < from) {
        // Moving c in a b c d from 2 to 0 rotates the first three into c a b. In the other branch,
        // moving b from 1 to 3 gives a c d b.
        std::rotate(first + to, first + from, first + from + 1);
    } else {
        std::rotate(first + from, first + from + 1, first + to + 1);
    }
    siblingHint_ = to;
    if (to != from) NotifyComponents();
}

bool Node::IsWithin(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node& child : children()) {
        // For "Panel/Title" this matches Panel and looks for Title below it. If that fails, the
        // next child called Panel is tried.
        if (child.name_ != path.substr(0, slash)) continue;
        Node* found = slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

std::unique_ptr<Node> Node::CopyTree(CopyMap& copies) const {
    auto copy = std::make_unique<Node>(name_);
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->SetLocalPose(localPosition_, localRotation_, localScale_);
    copies.nodes_.emplace_back(this, copy.get());
    for (const auto& component : components_) {
        if (!component->type_->copy) {
            throw std::logic_error(fmt::format("A component of \"{}\" cannot be copied", name_));
        }
        // The copy is not active, so Attach stores the component without waking it.
        copy->Attach(component->type_->copy(*component), *component->type_);
        copies.components_.emplace_back(component.get(), copy->components_.back().get());
    }
    for (const Node& child : children()) copy->Adopt(child.CopyTree(copies));
    return copy;
}

Node& Node::Instantiate(Node& parent) const {
    CopyMap copies;
    Node& copy = parent.Adopt(CopyTree(copies));
    // Waits for the whole tree, since a reference may lead to a part copied later, and comes
    // before activation, so that Awake sees the relinked references.
    for (const auto& [original, component] : copies.components_) component->Relink(copies);
    copy.RefreshActivation();
    return copy;
}

void Node::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->node_ = this;
    component->type_ = &type;
    Component& added = *components_.emplace_back(std::move(component));
    if (activeInHierarchy_) added.Refresh();
}

void Node::ThrowMissingComponent(const char* type) const {
    throw std::logic_error(fmt::format("\"{}\" has no component {}", name_, type));
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivation();
}

// The flags of the whole tree are set before any hook runs, because hooks may rearrange the tree.
void Node::RefreshActivation() {
    // Roots keep their flag: it is false for a template, and Scene sets it to true for its own
    // root.
    if (!parent_) return;
    // One stack serves all calls, nested ones too, so that pooling a node allocates nothing.
    static std::vector<Component*> affected;
    // A nested call appends above the entries of the outer one and cuts back to this index at its
    // end. The loop goes by index because such growth may move the storage.
    const size_t first = affected.size();
    SpreadActivation(affected);
    for (size_t i = first; i < affected.size(); ++i) affected[i]->Refresh();
    affected.resize(first);
}

void Node::SpreadActivation(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && parent_->activeInHierarchy_;
    // With this flag unchanged, nothing below can change either.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Node& child : children()) child.SpreadActivation(affected);
}
