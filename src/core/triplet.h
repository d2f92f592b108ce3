#pragma once

#include <array>

namespace Qz::Utils {

template <class T>
struct Triplet {
    T v0{}, v1{}, v2{};

    // Throws std::out_of_range for a key outside 0 to 2.
    T& operator[](int key) { return *std::array{&v0, &v1, &v2}.at(key); }
    const T& operator[](int key) const { return *std::array{&v0, &v1, &v2}.at(key); }
};

}  // namespace Qz::Utils
