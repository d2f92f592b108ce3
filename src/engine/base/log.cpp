#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

Log::Sink currentSink;

}  // namespace

Log::Sink Log::Redirect(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Log::Write(Level level, std::string text) {
    // An entry may quote a file; it still has to stay one line.
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return c < ' '; }, ' ');
    if (currentSink) {
        currentSink(level, text);
    } else {
        std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : "", text.c_str());
    }
}
