/*
 * Diverts log lines into two lists while the object lives, then restores the former sink.
 */
#include "support/captured_log.h"

CapturedLog::CapturedLog() {
    former_ = Log::Redirect([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : infos).emplace_back(line);
    });
}

CapturedLog::~CapturedLog() {
    Log::Redirect(std::move(former_));
}
