#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

class Component;
class CopyMap;
class Node;
class Routine;

namespace detail {
// Only its address is used: it names a class that components are searched for.
template <class T>
inline constexpr char kSearchedClass = 0;
}  // namespace detail

// What the engine knows of a component class; made by Node::Add.
struct ComponentType {
    enum Step : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

    std::array<bool, kStepCount> hasStep{};
    bool hasStart = false;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;  // null if it cannot be copied

    // A component of this class seen as a T, or null. The answer is the same for every object of
    // the class, so a dynamic_cast is made once for each T and then only looked up: a search for
    // an interface through a tree of props asks for it a hundred thousand times.
    template <class T>
    T* Cast(Component& component) const {
        const void* searched = &detail::kSearchedClass<T>;
        for (int i = 0; i < castCount; ++i) {
            if (casts[i].searched != searched) continue;
            if (casts[i].offset == kNoBase) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(&component) + casts[i].offset);
        }
        T* found = dynamic_cast<T*>(&component);
        if (castCount < std::ssize(casts)) {
            casts[castCount++] = {searched, found ? reinterpret_cast<std::byte*>(found) -
                                                        reinterpret_cast<std::byte*>(&component)
                                                  : kNoBase};
        }
        return found;
    }

private:
    static constexpr std::ptrdiff_t kNoBase = PTRDIFF_MIN;
    struct KnownCast {
        const void* searched;
        std::ptrdiff_t offset;  // of the T in the object
    };
    mutable std::array<KnownCast, 6> casts{};
    mutable int castCount = 0;
};

// Behaviour attached to a node. Its public fields are filled by the layout.
//
// Nothing is called on a component until its node is first active in a loaded scene, so a layout
// can build and wire a whole tree first. Added to a node that is already active, it wakes at once.
// No hook is called when the engine shuts down, except OnApplicationQuit.
class Component {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node: between OnEnable and OnDisable.
    bool running() const { return running_; }

    // Runs the routine to its first wait, then once a frame until it ends or the node is
    // deactivated.
    void StartRoutine(Routine routine);

    // Once, when the node is first active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first of its steps.
    virtual void Start() {}
    // The steps. Only classes that override one are visited for it.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // For every component that has woken, running or not.
    virtual void OnApplicationQuit() {}
    // While running, when the node is given another layer or sibling index, or its world pose first
    // changes after it was last read. The hook must leave the scene as it is.
    virtual void OnNodeChanged() {}
    // On a fresh copy made by Instantiate: point references into the template at the copy.
    virtual void Relink(const CopyMap& /*copies*/) {}

protected:
    // A copy belongs to no node yet and has not woken.
    Component(const Component& other) : type_(other.type_), enabled_(other.enabled_) {}

private:
    friend class Node;
    friend class Scene;

    void Refresh();

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<int, ComponentType::kStepCount> stepSlots_{-1, -1, -1};
    bool enabled_ = true;
    bool running_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool hasRoutines_ = false;
};

namespace detail {

// An inherited hook has the base's member type; anything else is the class's own.
template <class Hook>
concept InheritedHook = std::same_as<Hook, void (Component::*)()>;

template <class T>
constexpr ComponentType DescribeComponent() {
    ComponentType type{};
    type.hasStep = {!(requires { requires InheritedHook<decltype(&T::FixedUpdate)>; }),
                    !(requires { requires InheritedHook<decltype(&T::Update)>; }),
                    !(requires { requires InheritedHook<decltype(&T::LateUpdate)>; })};
    type.hasStart = !(requires { requires InheritedHook<decltype(&T::Start)>; });
    if constexpr (std::is_copy_constructible_v<T>) {
        type.copy = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    }
    return type;
}

// Not const: it learns its casts.
template <class T>
inline constinit ComponentType kComponentType = DescribeComponent<T>();

}  // namespace detail

// Base of a component that is never part of a template, and may hold what cannot be copied.
class UniqueComponent : public Component {
public:
    UniqueComponent() = default;
    UniqueComponent(const UniqueComponent&) = delete;
};
