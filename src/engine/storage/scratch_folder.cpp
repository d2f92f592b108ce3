/*
 * Makes a uniquely named folder under the system's temporary folder and deletes it with its
 * contents on destruction, ignoring errors then.
 */
#include "engine/storage/scratch_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
