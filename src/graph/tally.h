#pragma once

#include <map>

namespace Vellmark::Graphs {

// A bag of numbers that knows its extremes, so that the town's extent is found without a walk.
class Tally {
public:
    void Add(int value) { ++counts_[value]; }
    void Remove(int value) {
        if (--counts_.at(value) == 0) counts_.erase(value);
    }

    bool empty() const { return counts_.empty(); }
    int min() const { return counts_.begin()->first; }
    int max() const { return counts_.rbegin()->first; }

private:
    std::map<int, int> counts_;
};

}  // namespace Vellmark::Graphs
