// The file has a line for each value: `int "key" 12` or `text "key" "value"`.
#include "engine/storage/preferences.h"

#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/files.h"

// A missing file just means no values yet. A file that cannot be read or parsed is moved away
// before anything can be saved over it.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (!Files::Exists(file_)) return;
    const std::optional<std::string> text = Files::Read(file_);
    if (text && Parse(*text)) return;
    // Parse may have stored some lines before it met the bad one.
    values_.clear();
    SetAside();
}

// Reads `int "volume" 12` as kind, key and value. When a key comes twice, the later line wins. An
// empty text is valid and holds no values.
bool Preferences::Parse(std::string_view text) {
    std::istringstream stream{std::string(text)};
    for (std::string kind, key; stream >> kind;) {
        stream >> std::quoted(key);
        if (kind == "int") {
            stream >> values_[key].emplace<int>();
        } else if (kind == "text") {
            stream >> std::quoted(values_[key].emplace<std::string>());
        } else {
            return false;
        }
        // This catches a number that does not fit an int, and also a last line without its
        // newline, which is how a truncated file may end.
        if (!stream || stream.get() != '\n') return false;
    }
    return true;
}

void Preferences::SetAside() {
    std::filesystem::path aside;
    // Counts up from ".unreadable1" to the first free name, so files set aside earlier are kept.
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = fmt::format("{}.unreadable{}", file_.string(), number);
    }
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    // If the file could not be moved, Save must not replace it, so nothing is written for as long
    // as this object lives.
    writable_ = !error;
    Log::Error("The preferences cannot be read and are kept as {}",
               (error ? file_ : aside).string());
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Instance()->Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Instance()->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Instance()->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Instance()->Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting a key that is not there causes no write.
    if (Instance()->values_.erase(std::string(key)) > 0) Instance()->changed_ = true;
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // Setting the same value again causes no write. The comparison includes the kind, so 1 and "1"
    // differ.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_ = true;
}

// A write that failed is tried again with the next change and at quit, not in every frame.
void Preferences::SaveChanges() {
    if (changed_) Save();
}

void Preferences::Save() {
    // changed_ is cleared even if the write then fails, which keeps SaveChanges quiet until the
    // next change, while unsaved_ remembers that the file is behind. A direct call to Save tries
    // again on unsaved_ alone.
    unsaved_ |= std::exchange(changed_, false);
    if (!unsaved_ || !writable_) return;
    std::ostringstream stream;
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            // Quoting escapes quotes and backslashes, so Parse gets back keys and texts that hold
            // them, or spaces.
            stream << "int " << std::quoted(key) << ' ' << *number << '\n';
        } else {
            stream << "text " << std::quoted(key) << ' '
                   << std::quoted(std::get<std::string>(value)) << '\n';
        }
    }
    unsaved_ = !Files::Write(file_, stream.str());
}
