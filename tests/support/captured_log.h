#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

// An error line in the log fails the test, unless one of these is there to take it.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    Log::Sink former_;
};
