#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"

// Pixels in memory, in rows from the bottom up.
class Picture {
public:
    // No decoded picture is larger on either side.
    static constexpr int kMaxSide = 8192;

    Picture() = default;
    Picture(int width, int height, Color32 fill = Color32(0));

    int width() const { return width_; }
    int height() const { return height_; }
    Color32& at(int x, int y) { return pixels_[y * width_ + x]; }
    Color32 at(int x, int y) const { return pixels_[y * width_ + x]; }
    std::span<Color32> pixels() { return pixels_; }
    std::span<const Color32> pixels() const { return pixels_; }

    // At a position from 0 to 1, clamped at the edges; pixel centres lie at the halves.
    Color SampleBilinear(float2 uv) const;
    // The next smaller level of a mipmap: each side half as long, rounded down but at least one
    // pixel. Each pixel is the mean of the area that it covers. Empty for an empty picture.
    Picture Halved() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

enum class Alpha { Keep, Drop };

// The encoders throw std::runtime_error for an empty picture.
std::vector<uint8_t> EncodePng(const Picture& picture, Alpha alpha = Alpha::Drop);
std::vector<uint8_t> EncodeJpg(const Picture& picture, int quality);
// Reads PNG and JPG. Nothing for bytes that are corrupt or claim more than kMaxSide.
std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes);
