/*
 * Handles whole files for the rest of the engine: reading, writing, listing, deleting, and finding
 * the folders they belong in. Each write goes through a Replacement, which fills a temporary file
 * and renames it over the target, so a reader sees either the old content or the new. The folder
 * is synced afterwards to make the rename last. Write works without a Files instance, but the
 * folder getters and ReadAsset need one.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace {

// A file being written beside the one it will replace. Unless it got that far, it leaves no trace.
class Replacement {
public:
    // The suffix is appended to the full name, so "save.txt" is written as "save.txt.tmp" in the
    // same folder. Rename needs both names on one filesystem.
    explicit Replacement(const fs::path& file) : file_(file), temporary_(file.string() + ".tmp") {}
    Replacement(const Replacement&) = delete;
    // After a successful rename the temporary name is gone and unlink finds nothing; after a
    // failed step it removes the partial file.
    ~Replacement() {
        if (descriptor_ >= 0) close(descriptor_);
        unlink(temporary_.c_str());
    }

    bool Create() {
        descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return descriptor_ >= 0;
    }

    // One call to write may take fewer bytes than it was given, so the loop goes on with the rest:
    // 10 bytes of which 4 were taken leave 6. A call that a signal interrupted is repeated. Empty
    // input succeeds at once and leaves an empty file.
    bool Write(std::span<const uint8_t> bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes = bytes.subspan(written);
        }
        return true;
    }

    bool Sync() const { return fsync(descriptor_) == 0; }
    // The descriptor is forgotten before the result is known, so the destructor cannot close it a
    // second time, even when close reports an error.
    bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }
    bool Rename() const { return rename(temporary_.c_str(), file_.c_str()) == 0; }

private:
    fs::path file_, temporary_;
    int descriptor_ = -1;
};

// Makes a rename last. By now the new file is in place, so a failure here is not the write's.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

Files::Files(Path dataFolder, Path assetFolder)
    : dataFolder_(std::move(dataFolder)), assetFolder_(std::move(assetFolder)) {
    CreateFolder(dataFolder_);
}

Files::Path Files::UserDataFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome) return Path(dataHome) / application;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share" / application;
}

Files::Path Files::ProgramAssetFolder() {
    // The link leads to the running program itself, so the current folder does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::optional<std::string> Files::Read(const Path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    // Checked before the string is allocated. A file of exactly kMaxFileSize bytes still passes.
    if (error || size > kMaxFileSize) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that has shrunk since it was measured ends the read early and gives nothing; one that
    // has grown is cut at the measured size.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::string Files::ReadAsset(std::string_view assetPath) {
    const Path file = assetFolder() / assetPath;
    std::optional<std::string> bytes = Read(file);
    if (!bytes) throw AssetError(fmt::format("The game's file {} is missing", file.string()));
    return std::move(*bytes);
}

bool Files::Write(const Path& file, std::string_view bytes) {
    return Write(file, AsBytes(bytes));
}

bool Files::Write(const Path& file, std::span<const uint8_t> bytes) {
    // An injected fault sets errno as a real one would, so the log line below has a reason to
    // show.
    const auto may = [&](WriteStep step) {
        const bool fault =
            Instance() && Instance()->writeFault && Instance()->writeFault(step, file);
        if (fault) errno = EIO;
        return !fault;
    };
    Replacement replacement(file);
    // The order matters: the bytes are synced before the rename, or a crash could leave the new
    // name on an incomplete file. The chain stops at the first failure, with that step's errno
    // still set.
    const bool written = may(WriteStep::Create) && replacement.Create() &&     //
                         may(WriteStep::Write) && replacement.Write(bytes) &&  //
                         may(WriteStep::Sync) && replacement.Sync() &&         //
                         may(WriteStep::Close) && replacement.Close() &&       //
                         may(WriteStep::Rename) && replacement.Rename();
    if (!written) {
        // Taken first, because building the message could change errno.
        const char* reason = std::strerror(errno);
        Log::Error("Could not write {}: {}", file.string(), reason);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool Files::Exists(const Path& path) {
    std::error_code error;
    // The link itself is examined, so a link to a missing target still counts as existing.
    return fs::exists(fs::symlink_status(path, error));
}

bool Files::CreateFolder(const Path& folder) {
    std::error_code error;
    // Makes missing parents too. A folder that is already there is no error.
    fs::create_directories(folder, error);
    if (error) Log::Error("Could not make the folder {}: {}", folder.string(), error.message());
    return !error;
}

bool Files::Delete(const Path& file) {
    std::error_code error;
    // A file that is already gone is no error, so this returns true for it.
    fs::remove(file, error);
    if (error) Log::Error("Could not delete {}: {}", file.string(), error.message());
    return !error;
}

std::vector<Files::Entry> Files::List(const Path& folder, std::string_view extension) {
    std::vector<Entry> entries;
    std::error_code error, ignored;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the loop
    // with what was found so far.
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        if (at->path().extension() != extension || !at->is_regular_file(ignored)) continue;
        entries.push_back({at->path(), at->last_write_time(ignored)});
    }
    // The system lists a folder in no fixed order.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.path < b.path; });
    return entries;
}
