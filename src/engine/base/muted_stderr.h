#pragma once

// While one lives, standard error goes nowhere. The system's sound and window libraries write
// there about every device they try in vain, which would bury the log's one line on the matter.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int former_;
};
