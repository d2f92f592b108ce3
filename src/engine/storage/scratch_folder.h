#pragma once

#include <filesystem>

// A new, empty folder that is removed with all it holds: the data folder of a test or a tool.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
