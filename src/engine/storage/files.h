#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/sole_instance.h"

// The game cannot run without this file or font.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's data folder and the game's assets. Nothing here throws but ReadAsset.
class Files : public SoleInstance<Files> {
public:
    using Path = std::filesystem::path;

    struct Entry {
        Path path;
        std::filesystem::file_time_type lastWrite;
    };

    static constexpr size_t kMaxFileSize = size_t{256} << 20;

    enum class WriteStep { Create, Write, Sync, Close, Rename };

    // Makes the data folder if need be.
    Files(Path dataFolder, Path assetFolder);

    // $XDG_DATA_HOME/<application>, by default under ~/.local/share.
    static Path UserDataFolder(std::string_view application);
    // "assets" beside the running program.
    static Path ProgramAssetFolder();

    static const Path& dataFolder() { return Instance()->dataFolder_; }
    static const Path& assetFolder() { return Instance()->assetFolder_; }

    // Nothing when it is no regular file, is larger than kMaxFileSize or cannot be read.
    static std::optional<std::string> Read(const Path& file);
    // Throws AssetError.
    static std::string ReadAsset(std::string_view assetPath);

    // The one way to write a file: into a temporary one beside it, synced, then renamed. A failure
    // is logged and leaves the old file as it was, with nothing beside it.
    [[nodiscard]] static bool Write(const Path& file, std::string_view bytes);
    [[nodiscard]] static bool Write(const Path& file, std::span<const uint8_t> bytes);

    // True for anything of that name.
    static bool Exists(const Path& path);
    // These two log a failure.
    static bool CreateFolder(const Path& folder);
    static bool Delete(const Path& file);
    // The regular files with an extension such as ".txt", by name.
    static std::vector<Entry> List(const Path& folder, std::string_view extension);

    // For tests: asked before each step of a write, which fails when it returns true.
    std::function<bool(WriteStep, const Path& file)> writeFault;

private:
    Path dataFolder_, assetFolder_;
};

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
