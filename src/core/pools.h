// Short-lived lists and dictionaries that keep their memory from one use to the next:
//
//     auto indices = ListPool<int>::Get(64);  // a std::vector<int>, given back at the end of scope
//
// The pools hold only empty containers, are never trimmed, and serve the main thread alone.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Qz::Utils {

// A borrowed container that gives itself back. Moving it hands the loan on.
template <class Container, class Pool>
class [[nodiscard]] Lease : public Container {
public:
    Lease(Lease&& other) noexcept { this->swap(other); }
    Lease& operator=(Lease&& other) noexcept {
        this->swap(other);
        return *this;
    }
    ~Lease() { Pool::Return(*this); }

private:
    friend Pool;
    explicit Lease(Container&& container) : Container(std::move(container)) {}
};

template <class T>
class ListPool;
template <class T>
using PooledList = Lease<std::vector<T>, ListPool<T>>;

template <class T>
class ListPool {
public:
    // The largest list there is.
    static PooledList<T> Get() {
        return pool.empty() ? PooledList<T>(List()) : Take(pool.end() - 1);
    }

    // The smallest list that is large enough, or else the largest.
    static PooledList<T> Get(size_t capacity) {
        if (pool.empty()) {
            List list;
            list.reserve(capacity);
            return PooledList<T>(std::move(list));
        }
        const auto tooSmall = [&](const List& list) { return list.capacity() < capacity; };
        return Take(std::partition_point(pool.begin(), pool.end() - 1, tooSmall));
    }

private:
    friend PooledList<T>;
    using List = std::vector<T>;

    static PooledList<T> Take(typename std::vector<List>::iterator place) {
        PooledList<T> lease(std::move(*place));
        pool.erase(place);
        return lease;
    }

    static void Return(List& list) {
        if (list.capacity() == 0) return;
        list.clear();
        const auto noLarger = [&](const List& other) {
            return other.capacity() <= list.capacity();
        };
        pool.insert(std::partition_point(pool.begin(), pool.end(), noLarger), std::move(list));
    }

    static inline std::vector<List> pool;  // by ascending capacity
};

template <class Key, class Value, class Hash>
class DictPool;
template <class Key, class Value, class Hash = std::hash<Key>>
using PooledDict = Lease<std::unordered_map<Key, Value, Hash>, DictPool<Key, Value, Hash>>;

template <class Key, class Value, class Hash = std::hash<Key>>
class DictPool {
public:
    // The one given back last, whatever its size; `capacity` is for a new one.
    static PooledDict<Key, Value, Hash> Get(size_t capacity) {
        if (pool.empty()) return PooledDict<Key, Value, Hash>(Dict(capacity));
        PooledDict<Key, Value, Hash> lease(std::move(pool.back()));
        pool.pop_back();
        return lease;
    }

private:
    friend PooledDict<Key, Value, Hash>;
    using Dict = std::unordered_map<Key, Value, Hash>;

    static void Return(Dict& dictionary) {
        if (dictionary.bucket_count() <= 1) return;
        dictionary.clear();
        pool.push_back(std::move(dictionary));
    }

    static inline std::vector<Dict> pool;
};

}  // namespace Qz::Utils
