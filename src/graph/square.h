#pragma once

#include <array>
#include <vector>

#include "graph/child_components.h"

namespace Vellmark::Graphs {

class Corner;
class Qube;

// A grid quad with at least one integrated corner. Edge k runs from corner k to corner k + 1.
class Square final : public UniqueComponent {
public:
    // The square across an edge, and its own number for that edge.
    struct Relation {
        Square* square = nullptr;
        int8_t indexInOther = -1;

        static constexpr Relation empty() { return {}; }
        bool operator==(const Relation&) const = default;
    };

    std::array<Relation, 4> q;
    // In the quad's order, which is clockwise.
    std::array<Corner*, 4> c{};
    // A frame for each corner, in the square's space. Blended, they bend the unit cell onto the
    // quad: m[k] takes (0, y, 0) to corner k at height y - 0.6, x along edges 0 and 2, and z along
    // edges 3 and 1.
    std::array<float4x4, 4> m;
    // How many of the corners are integrated.
    uint8_t motivations = 0;
    uint8_t quadIndex = 0;
    uint32_t index = 0;

    // These four throw std::out_of_range.
    Corner& GetCorner(int corner) const { return *c.at(corner); }
    void SetCorner(int corner, Corner& value) { c.at(corner) = &value; }
    Relation GetRelation(int edge) const { return q.at(edge); }
    void SetRelation(int edge, int indexInOther, Square* value) {
        q.at(edge) = {value, static_cast<int8_t>(indexInOther)};
    }

    // The number of one of its corners.
    int IndexOf(const Corner& corner) const;
    // The keys of Graph::squareDict and Graph::edgeDict.
    int2 hexPosSum() const;
    int2x2 EdgeKey(int edge) const;
    std::array<float2, 4> cornerPlanePositions() const;
    // By level.
    ChildComponents<Qube> qubes() const { return ChildComponents<Qube>(node()); }
    // Null below the sea and above the top.
    Qube* QubeAt(int level) const {
        return level >= 0 && level < column_.size() ? column_[level] : nullptr;
    }

private:
    friend class Graph;

    // The qubes by level. The lowest are kept in one line of memory in the square itself: the
    // solver reads a neighbour's column at every step, and a list of its own cost it a second
    // miss of the cache each time.
    class alignas(64) Column {
    public:
        int size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Qube* operator[](int level) const {
            return level < kNear ? near_[level] : far_[level - kNear];
        }
        void push_back(Qube* qube) {
            if (size_ < kNear) {
                near_[size_] = qube;
            } else {
                far_.push_back(qube);
            }
            ++size_;
        }
        void pop_back() {
            if (--size_ >= kNear) far_.pop_back();
        }

    private:
        static constexpr int kNear = 7;
        int size_ = 0;
        std::array<Qube*, kNear> near_{};
        std::vector<Qube*> far_;
    };

    // The same as the node's children. Reaching each neighbour through the scene took the solver a
    // quarter of its time.
    Column column_;
};

}  // namespace Vellmark::Graphs
