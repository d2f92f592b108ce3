#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellmark {

// A saved town.
struct SaveData {
    static constexpr std::string_view kFileExtension = ".zelb";
    static constexpr int kMaxCoordinate = 1'000'000;
    // Blocks above the ground have a kind below this one.
    static constexpr uint8_t kGroundKind = 15;

    // A grid vertex, which owns the next `count` entries of `voxels`.
    struct C {
        int32_t x = 0, y = 0, count = 0;
        bool operator==(const C&) const = default;
    };
    // A block: its VoxelType and its height.
    struct V {
        uint8_t t = 0, h = 0;
        bool operator==(const V&) const = default;
    };
    // Pitch, yaw and zoom, each times 255.
    struct Cam {
        uint8_t x = 127, y = 0, z = 127;
        bool operator==(const Cam&) const = default;
    };

    std::string saveString;  // the text code
    Cam cam;
    std::vector<C> corners;
    std::vector<V> voxels;
    // PNG or JPG, whatever the names say; empty when there is no picture.
    std::vector<uint8_t> smallJpg, bigJpg;

    // Empties the corners and the blocks, and keeps the rest.
    void Clear();
    // Takes the corners, the blocks and the camera.
    void ReadNonImageDataFrom(const SaveData& other);

    // Whether the town may be loaded; if not, an error line says why. The counts of an acceptable
    // record stay within `voxels` and its coordinates far from overflow. It may still hold
    // duplicates, any order, and positions that are no grid vertex.
    [[nodiscard]] bool IsAcceptable() const;

    bool operator==(const SaveData&) const = default;
};

// Holds the default town.
struct SaveDataAsset {
    SaveData defaultSaveData;
};

std::string TownToXml(const SaveData& town);
// Nothing, and no log line, for malformed text. What it gives may yet be unacceptable.
std::optional<SaveData> TownFromXml(std::string_view xml);

// A failure is logged, and leaves the former file whole.
[[nodiscard]] bool WriteTownFile(const std::filesystem::path& file, const SaveData& town);
// As TownFromXml; nothing also for a file that is missing.
std::optional<SaveData> ReadTownFile(const std::filesystem::path& file);

}  // namespace Vellmark
