#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/sole_instance.h"

// Integers and texts by key, kept in one file. What a frame changes is written together at its end.
// A file that cannot be read is set aside under another name.
class Preferences : public SoleInstance<Preferences> {
public:
    explicit Preferences(std::filesystem::path file);

    // A value of the other kind counts as missing.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

private:
    friend class Engine;
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Parse(std::string_view text);
    void SetAside();
    void SaveChanges();
    void Save();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;  // since the last attempt to write
    bool unsaved_ = false;
    bool writable_ = true;
};
