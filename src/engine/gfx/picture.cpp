/*
 * Converts between pixels in memory and the PNG and JPG formats, and samples or shrinks pictures.
 * DecodePicture picks a decoder by the first byte; both decoders check the claimed size against
 * the file's length before they allocate the pixels. Files store the top row first and pictures
 * the bottom row first, so both directions flip the rows. The JPG code is split in two layers: the
 * outer functions own the memory, while the inner ones make the library calls that may jump out.
 */
#include "engine/gfx/picture.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace {

// Neither format packs pixels tighter than this, so a short file cannot claim a large picture.
constexpr size_t kMaxPixelsPerByte = 8300;
// A progressive JPG of very many scans is slow to decode, and none is made in earnest.
constexpr int kMaxJpgScans = 100;

// The sides are checked before the product, which therefore stays at 8192 * 8192 or less. A file
// of 100 bytes may claim at most 830,000 pixels, so 900 by 900 passes and 1000 by 1000 does not.
bool IsPlausible(size_t width, size_t height, size_t fileSize) {
    return width > 0 && height > 0 && width <= Picture::kMaxSide && height <= Picture::kMaxSide &&
           width * height <= fileSize * kMaxPixelsPerByte;
}

// What a pixel on a side of `to` pixels takes from a side of `from`: `count` pixels from `first`
// on, each by the share of the pixel's area that it covers.
struct Footprint {
    int first = 0, count = 0;
    std::array<float, 4> weights{};  // enough while `from` is at most three times `to`
};

// Shrinking 5 pixels to 2 gives the first one pixels 0, 1 and 2 with weights 0.4, 0.4 and 0.2, and
// the second one pixels 2, 3 and 4 with 0.2, 0.4 and 0.4. The middle pixel is shared, and the
// weights of a footprint add up to 1.
std::vector<Footprint> FootprintsOf(int from, int to) {
    std::vector<Footprint> footprints(to);
    // In units of 1 / `to` of a source pixel, where both sides are whole numbers.
    for (int i = 0; i < to; ++i) {
        Footprint& footprint = footprints[i];
        const int begin = i * from, end = begin + from;
        footprint.first = begin / to;
        for (int j = footprint.first; j * to < end; ++j) {
            const int covered = std::min(end, (j + 1) * to) - std::max(begin, j * to);
            // `at` throws if a footprint needs more than four weights. Halving needs three at
            // most, as when 3 pixels become 1.
            footprint.weights.at(footprint.count++) =
                static_cast<float>(covered) / static_cast<float>(from);
        }
    }
    return footprints;
}

void RequirePixels(const Picture& picture) {
    if (picture.pixels().empty()) throw std::runtime_error("An empty picture cannot be encoded");
}

std::optional<Picture> DecodePng(std::span<const uint8_t> bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!IsPlausible(image.width, image.height, bytes.size())) {
        // Reading the header has allocated state that only the final read would release, so
        // leaving early has to free it.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // A negative stride tells libpng that the top row lies last in the buffer. It counts channels,
    // not pixels, hence the 4.
    const int bottomUp = -4 * picture.width();
    if (!png_image_finish_read(&image, nullptr, picture.pixels().data(), bottomUp, nullptr)) {
        return std::nullopt;
    }
    return picture;
}

// The library reports a failure by a long jump, so the functions that set one own nothing.
struct JpgErrors : jpeg_error_mgr {
    std::jmp_buf escape;

    JpgErrors() : jpeg_error_mgr(), escape() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) {
            // The handler must not return to the library, which relies on that after an error. The
            // jump lands at the `setjmp` of ReadJpg or WriteJpg, which then return false.
            std::longjmp(static_cast<JpgErrors*>(codec->err)->escape, 1);
        };
        // A warning means corrupt data.
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings; the others are trace messages and are ignored.
            if (level < 0) codec->err->error_exit(codec);
        };
    }
};

// Called by the decoder as it makes progress. The 101st scan ends the decoding through the same
// jump as corrupt data.
void LimitScans(j_common_ptr codec) {
    const int scan = reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number;
    if (scan > kMaxJpgScans) codec->err->error_exit(codec);
}

bool ReadJpg(jpeg_decompress_struct& codec, std::span<const uint8_t> bytes, Picture& picture) {
    static jpeg_progress_mgr progress{.progress_monitor = LimitScans};
    // Set before the first library call, since creating the codec can already fail. `picture`
    // belongs to the caller because a jump runs no destructors here.
    if (setjmp(static_cast<JpgErrors*>(codec.err)->escape)) return false;
    jpeg_create_decompress(&codec);
    // Creating the codec clears its other fields, so this has to follow it.
    codec.progress = &progress;
    jpeg_mem_src(&codec, bytes.data(), bytes.size());
    jpeg_read_header(&codec, TRUE);
    if (!IsPlausible(codec.image_width, codec.image_height, bytes.size())) return false;
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    picture = Picture(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    // Scanlines arrive from the top, so the first goes to the highest `y`.
    for (int y = picture.height() - 1; y >= 0; --y) {
        JSAMPROW row = &picture.at(0, y).r;
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    return true;
}

std::optional<Picture> DecodeJpg(std::span<const uint8_t> bytes) {
    JpgErrors errors;
    jpeg_decompress_struct codec{.err = &errors};
    Picture picture;
    const bool read = ReadJpg(codec, bytes, picture);
    // Runs after success and failure alike, as a jump out of ReadJpg leaves the codec's memory
    // allocated.
    jpeg_destroy_decompress(&codec);
    if (!read) return std::nullopt;
    return picture;
}

struct JpgOutput {
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

bool WriteJpg(jpeg_compress_struct& codec, const Picture& picture, int quality, JpgOutput& output) {
    if (setjmp(static_cast<JpgErrors*>(codec.err)->escape)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &output.bytes, &output.size);
    codec.image_width = picture.width();
    codec.image_height = picture.height();
    codec.input_components = 4;
    // The fourth byte of a pixel is skipped, since JPG has no alpha.
    codec.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    for (int y = picture.height() - 1; y >= 0; --y) {
        auto* row = const_cast<JSAMPROW>(&picture.pixels()[y * picture.width()].r);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

// Copies the leading bytes of each pixel, beginning at `r`; with three channels alpha is left out.
std::vector<uint8_t> ChannelsOf(const Picture& picture, int channels) {
    std::vector<uint8_t> bytes(picture.pixels().size() * channels);
    uint8_t* next = bytes.data();
    for (const Color32& pixel : picture.pixels()) next = std::copy_n(&pixel.r, channels, next);
    return bytes;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// The half shifts from pixel edges to centres. On a picture 4 pixels wide, u = 0.5 gives 0.5 * 4 -
// 0.5 = 1.5, an even mix of pixels 1 and 2; u = 0 gives -0.5, which is clamped to pixel 0. The
// picture must not be empty.
Color Picture::SampleBilinear(float2 uv) const {
    const int2 last(width_ - 1, height_ - 1);
    const float2 place = glm::clamp(uv * float2(width_, height_) - 0.5f, float2(0), float2(last));
    const int2 low(place), high = glm::min(low + 1, last);
    const float2 t = place - float2(low);
    const auto row = [&](int y) { return Lerp(Color(at(low.x, y)), Color(at(high.x, y)), t.x); };
    return Lerp(row(low.y), row(high.y), t.y) / 255.0f;
}

Picture Picture::Halved() const {
    if (pixels_.empty()) return {};
    // A side of 1 stays 1, with a single weight of 1, so a long strip goes on shrinking along its
    // other side only.
    const int width = std::max(1, width_ / 2), height = std::max(1, height_ / 2);
    const std::vector<Footprint> across = FootprintsOf(width_, width);
    const std::vector<Footprint> up = FootprintsOf(height_, height);

    // Rows first, each to its new width; then columns.
    std::vector<float4> rows(static_cast<size_t>(width) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            const Footprint& footprint = across[x];
            float4 sum(0);
            for (int i = 0; i < footprint.count; ++i)
                sum += footprint.weights[i] * float4(at(footprint.first + i, y));
            rows[y * width + x] = sum;
        }
    }
    Picture halved(width, height);
    for (int y = 0; y < height; ++y) {
        const Footprint& footprint = up[y];
        for (int x = 0; x < width; ++x) {
            float4 sum(0);
            for (int i = 0; i < footprint.count; ++i)
                sum += footprint.weights[i] * rows[(footprint.first + i) * width + x];
            // A full channel sums to about 255, and the added half would carry it beyond a byte
            // without the limit.
            halved.at(x, y) = Color32(glm::min(sum + 0.5f, 255.0f));
        }
    }
    return halved;
}

std::vector<uint8_t> EncodePng(const Picture& picture, Alpha alpha) {
    RequirePixels(picture);
    const int channels = alpha == Alpha::Keep ? 4 : 3;
    const std::vector<uint8_t> rows = ChannelsOf(picture, channels);
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = picture.width();
    image.height = picture.height();
    image.format = alpha == Alpha::Keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    // This is an upper bound for the compressed size. The write replaces it with the size really
    // used, to which the result is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> bytes(size);
    const int bottomUp = -channels * picture.width();
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rows.data(), bottomUp,
                                   nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {bytes.data(), bytes.data() + size};
}

std::vector<uint8_t> EncodeJpg(const Picture& picture, int quality) {
    RequirePixels(picture);
    JpgErrors errors;
    jpeg_compress_struct codec{.err = &errors};
    JpgOutput output;
    const bool written = WriteJpg(codec, picture, quality, output);
    jpeg_destroy_compress(&codec);
    if (!written) throw std::runtime_error("The picture cannot be encoded as JPG");
    // The library allocated this buffer with malloc and leaves it to the caller. It gets an owner
    // before the copy below, whose own allocation may throw.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(output.bytes, std::free);
    return {output.bytes, output.bytes + output.size};
}

std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    // A JPG starts with 0xFF and a PNG never does. Bytes of some other format go to the PNG
    // reader, which turns them down by their signature.
    return bytes[0] == 0xFF ? DecodeJpg(bytes) : DecodePng(bytes);
}
