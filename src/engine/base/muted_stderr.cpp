/*
 * Points standard error at /dev/null and later back at a saved copy, leaving it alone if no copy
 * could be made.
 */
#include "engine/base/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

MutedStderr::MutedStderr() : former_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (former_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStderr::~MutedStderr() {
    if (former_ < 0) return;
    dup2(former_, STDERR_FILENO);
    close(former_);
}
