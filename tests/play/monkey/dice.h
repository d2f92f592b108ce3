#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <span>

// The monkey's own chance, apart from the game's. It avoids the standard distributions, whose
// results differ between libraries, so that a seed names the same run everywhere.
class Dice {
public:
    explicit Dice(uint32_t seed) : source_(seed) {}

    int Below(int count) { return static_cast<int>(source_() % static_cast<uint32_t>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float min, float max) {
        return min + (max - min) * static_cast<float>(source_() >> 8) / (1 << 24);
    }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

    // The list must not be empty.
    template <class Item>
    const Item& PickByWeight(std::span<const Item> items) {
        float left = 0;
        for (const Item& item : items) left += item.weight;
        left = Between(0, left);
        for (const Item& item : items) {
            if ((left -= item.weight) < 0) return item;
        }
        return items.back();
    }

private:
    std::mt19937 source_;
};
