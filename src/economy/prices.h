// What things cost in the shop.
#pragma once

#include <array>

// By shop colour: coins, and from kFirstVideoColor on, rewarded videos.
inline constexpr std::array ColorPrice = {500,  500,  500,  1000, 1000, 1000,
                                          2000, 2000, 2000, 5,    10,   20};
inline constexpr int kShopColorCount = ColorPrice.size();
// Its videos are counted by advert counter 0, the next colour's by counter 1, and so on.
inline constexpr int kFirstVideoColor = 9;

struct Offer {
    int coins;
    int amount;
};

inline constexpr Offer kHeightOffer{100, 5};
inline constexpr Offer kBlockOffer{200, 10};
inline constexpr std::array<Offer, 4> kShellPacks{{{3000, 1}, {6000, 2}, {9000, 3}, {12000, 5}}};

struct SampleTownPrice {
    int blocks;
    int shells;
};

// A sample town is known by its exact number of blocks. The entries are in the towns' order.
inline constexpr std::array<SampleTownPrice, 30> kSampleTownPrices{{
    {98, 1},    {134, 2},   {154, 2},   {178, 3},   {201, 3},   {700, 5},   {717, 5},   {722, 5},
    {740, 5},   {911, 6},   {1058, 6},  {1092, 6},  {1226, 7},  {1257, 7},  {1261, 7},  {1362, 8},
    {1442, 9},  {2067, 10}, {2213, 10}, {2287, 12}, {2417, 10}, {2883, 12}, {3115, 18}, {3202, 18},
    {4559, 25}, {5176, 28}, {6007, 30}, {6707, 35}, {6994, 40}, {7025, 52},
}};
inline constexpr int kUnlistedTownPrice = 999;
// The towns from this number on cost a video to preview.
inline constexpr int kFreePreviews = 12;
