// The log: one line an entry on standard error. Error lines begin with "error: ".
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view line)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Sends the lines elsewhere, or back to standard error. Returns the former sink.
    static Sink Redirect(Sink sink);

private:
    static void Write(Level level, std::string text);
};

// Runs a callback of the game. An exception ends that callback and is logged; the game goes on.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}
