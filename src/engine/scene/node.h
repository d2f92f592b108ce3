#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

// Which pose a node keeps when it gets another parent.
enum class Keep { LocalPose, WorldPose };

// An object of the scene: a name, a pose, components and ordered children, which it owns.
class Node {
public:
    // A root of its own. It stays dormant: this is how templates are kept.
    explicit Node(std::string name = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // Hierarchy -----------------------------------------------------------------------------------

    // Lets `for (Node& child : node.children())` walk them. The list must not change meanwhile.
    class Children;

    Node* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range.
    Node& child(int index) const { return *children_.at(index); }
    Node& lastChild() const { return child(childCount() - 1); }
    Children children() const;
    int siblingIndex() const;

    // A new last child: active, on layer 0, at this node's origin.
    Node& AddChild(std::string name = {});
    // Becomes the last child of `parent`, unless it is a child of it already.
    void SetParent(Node& parent, Keep keep = Keep::LocalPose);
    // The index is clamped.
    void SetSiblingIndex(int index);
    // Also true for the node itself.
    bool IsWithin(const Node& ancestor) const;
    // The descendant at a path of names such as "Panel/Title", or null.
    Node* Find(std::string_view path) const;

    // A copy of this tree as the last child of `parent`, with the same local pose. Components are
    // copy-constructed, then relinked (Component::Relink), then woken.
    Node& Instantiate(Node& parent) const;

    // Activation ----------------------------------------------------------------------------------

    bool activeSelf() const { return activeSelf_; }
    // It and all above it are active, in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Pose ----------------------------------------------------------------------------------------

    float3 localPosition() const { return localPosition_; }
    quaternion localRotation() const { return localRotation_; }
    float3 localScale() const { return localScale_; }
    void SetLocalPosition(float3 position) { SetLocalPose(position, localRotation_, localScale_); }
    void SetLocalRotation(quaternion rotation) {
        SetLocalPose(localPosition_, rotation, localScale_);
    }
    void SetLocalScale(float3 scale) { SetLocalPose(localPosition_, localRotation_, scale); }
    void SetLocalPose(float3 position, quaternion rotation, float3 scale);
    void ResetLocalPose() { SetLocalPose(float3(0), quaternion(), float3(1)); }

    float3 position() const { return float3(localToWorld()[3]); }
    quaternion rotation() const;
    // The world scale, as far as one vector can tell it.
    float3 lossyScale() const;
    void SetPosition(float3 position);
    void SetRotation(quaternion rotation);

    float3 right() const { return rotation() * kRight; }
    float3 up() const { return rotation() * kUp; }
    float3 forward() const { return rotation() * kForward; }

    const float4x4& localToWorld() const {
        if (poseStale_) RecomputeLocalToWorld();
        return localToWorld_;
    }
    float4x4 worldToLocal() const;
    float3 TransformPoint(float3 local) const { return ::TransformPoint(localToWorld(), local); }
    float3 InverseTransformPoint(float3 world) const;

    // Components ----------------------------------------------------------------------------------
    //
    // A `final` class is found by comparing pointers; a base class or an interface by what a
    // dynamic_cast found for the component's class the first time. Searches take in inactive nodes
    // and disabled components, and go in hierarchy order starting with this node.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), detail::kComponentType<T>);
        return added;
    }

    // The first T on this node, or null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    // Throws std::logic_error when there is none.
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) ThrowMissingComponent(typeid(T).name());
        return *found;
    }

    // Appends every T on this node.
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found) const {
        Collect(found);
        for (const auto& child : children_) child->CollectInChildren(found);
    }

    template <class T>
    T* FindInChildren() const {
        if (T* found = TryGet<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    T* FindInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->TryGet<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Scene;

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            const bool same = component.type_ == &detail::kComponentType<T>;
            return same ? static_cast<T*>(&component) : nullptr;
        } else {
            return component.type_->Cast<T>(component);
        }
    }

    [[noreturn]] void ThrowMissingComponent(const char* type) const;
    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> CopyTree(CopyMap& copies) const;
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    quaternion RotationOfChild(quaternion rotation) const;
    void TakePoseUnder(const Node& parent);
    void MarkPoseStale();
    void NotifyComponents();
    void RecomputeLocalToWorld() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable int siblingHint_ = 0;
    uint8_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    mutable bool poseStale_ = true;
    float3 localPosition_;
    quaternion localRotation_;
    float3 localScale_{1};
    mutable float4x4 localToWorld_;
    mutable quaternion rotation_;  // in the world, as fresh as the matrix
    std::string name_;
};

class Node::Children {
public:
    struct Iterator {
        const std::unique_ptr<Node>* at;

        Node& operator*() const { return **at; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;
    };

    explicit Children(const std::vector<std::unique_ptr<Node>>& list) : list_(list) {}
    Iterator begin() const { return {list_.data()}; }
    Iterator end() const { return {list_.data() + list_.size()}; }

private:
    const std::vector<std::unique_ptr<Node>>& list_;
};

inline Node::Children Node::children() const {
    return Children(children_);
}

// Tells a component made by Node::Instantiate where the parts of the template went.
class CopyMap {
public:
    // Points each reference that leads into the template at its copy and leaves the others. Takes
    // pointers to nodes and components, lists of those, and anything with a Relink of its own.
    template <class... References>
    void Relink(References&... references) const {
        (RelinkOne(references), ...);
    }

private:
    friend class Node;

    template <class Reference>
    void RelinkOne(Reference& reference) const {
        if constexpr (std::is_same_v<Reference, Node*>) {
            reference = CopyOf(nodes_, reference);
        } else if constexpr (std::is_pointer_v<Reference>) {
            reference = static_cast<Reference>(CopyOf<Component>(components_, reference));
        } else if constexpr (requires { reference.Relink(*this); }) {
            reference.Relink(*this);
        } else {
            for (auto& element : reference) RelinkOne(element);
        }
    }

    template <class T>
    static T* CopyOf(const std::vector<std::pair<const T*, T*>>& pairs, T* source) {
        for (const auto& [original, copy] : pairs) {
            if (original == source) return copy;
        }
        return source;
    }

    std::vector<std::pair<const Node*, Node*>> nodes_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

// A copy of the template that `source` is the root of; returns the copy's counterpart of it.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, Node& parent) {
    return source.node().Instantiate(parent).template Get<T>();
}
