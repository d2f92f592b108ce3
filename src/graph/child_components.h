#pragma once

#include "engine/scene/node.h"

namespace Vellmark::Graphs {

// The children of a node, each of which carries a T, as a list of those components.
template <class T>
class ChildComponents {
public:
    struct Iterator {
        Node::Children::Iterator child;

        T& operator*() const { return (*child).template Get<T>(); }
        void operator++() { ++child; }
        bool operator==(const Iterator&) const = default;
    };

    explicit ChildComponents(const Node& parent) : parent_(parent) {}

    int size() const { return parent_.childCount(); }
    bool empty() const { return size() == 0; }
    T& operator[](int index) const { return parent_.child(index).template Get<T>(); }
    T& back() const { return (*this)[size() - 1]; }

    // The children must not change during the walk.
    Iterator begin() const { return {parent_.children().begin()}; }
    Iterator end() const { return {parent_.children().end()}; }

private:
    const Node& parent_;
};

}  // namespace Vellmark::Graphs
