// The one family of colours, sizes and icons that every screen is made of.
#pragma once

#include "engine/math/color.h"

namespace Theme {

inline constexpr Color kCream = Rgb(0xFBF5E6);    // panels
inline constexpr Color kPaper = Rgb(0xFFFDF7);    // what is raised on a panel
inline constexpr Color kSand = Rgb(0xEFE4CB);     // what is sunk into one
inline constexpr Color kInk = Rgb(0x35505B);      // text and icons
inline constexpr Color kSoftInk = Rgb(0x76898B);  // captions
inline constexpr Color kAccent = Rgb(0xE8735A);   // the one thing to press
inline constexpr Color kSea = Rgb(0x4A9CA2);      // what is chosen or switched on
inline constexpr Color kDeepSea = Rgb(0x1E4350);  // veils

// In canvas units. The screen is at least kShortSide by kShortSide.
constexpr float kShortSide = 720;
constexpr float kControl = 44;  // the least that a control measures
constexpr float kMargin = 16;
constexpr float kGap = 8;
constexpr float kControlRadius = 14;
constexpr float kPanelRadius = 26;

constexpr float kTitleSize = 30;
constexpr float kBodySize = 20;
constexpr float kButtonSize = 18;
constexpr float kCaptionSize = 15;

}  // namespace Theme

// Codes in the icon font.
enum class Icon : char32_t {
    Add = 0xE145,
    AddBlock = 0xE146,
    Apps = 0xE5C3,
    Back = 0xE5C4,
    Brush = 0xE3AE,
    Bucket = 0xE23A,
    Build = 0xEA3C,
    Camera = 0xE412,
    Check = 0xE5CA,
    ChevronLeft = 0xE5CB,
    ChevronRight = 0xE5CC,
    Close = 0xE5CD,
    Copy = 0xE14D,
    Delete = 0xE872,
    Duplicate = 0xE02E,
    Expand = 0xE5D0,
    Eye = 0xE8F4,
    Gift = 0xE8F6,
    Globe = 0xE894,
    Grid = 0xE3EC,
    Home = 0xE88A,
    Menu = 0xE5D2,
    More = 0xE5D3,
    Orbit = 0xE577,
    Pan = 0xE89F,
    Paste = 0xE14F,
    Play = 0xE037,
    Power = 0xE8AC,
    Redo = 0xE15A,
    Remove = 0xE15B,
    RemoveBlock = 0xE909,
    Settings = 0xE8B8,
    Shop = 0xEA12,
    Shrink = 0xE5D1,
    Sound = 0xE050,
    Sweep = 0xE16C,
    Towns = 0xE58A,
    Undo = 0xE166,
    Video = 0xE63A,
    Wheel = 0xEA52,
};
