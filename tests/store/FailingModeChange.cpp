// SPDX-License-Identifier: MIT
#include "tests/store/FailingModeChange.h"

#include <cerrno>
#include <sys/stat.h>

namespace {
// The error every mode change fails with; 0 when they succeed.
int modeChangeError = 0;
int modeChangeCalls = 0;
} // namespace

extern "C" int __real_fchmod(int fd, mode_t mode);

// With --wrap the linker sends calls to fchmod here and gives the system's own function the name
// __real_fchmod. The count rises before the failure is decided, so Calls() includes refused and
// passed calls alike.
extern "C" int __wrap_fchmod(int fd, mode_t mode) {
    ++modeChangeCalls;
    if (modeChangeError != 0) {
        errno = modeChangeError;
        return -1;
    }
    return __real_fchmod(fd, mode);
}

TFailingModeChange::TFailingModeChange(int error) {
    modeChangeError = error;
    modeChangeCalls = 0;
}

TFailingModeChange::~TFailingModeChange() {
    modeChangeError = 0;
}

int TFailingModeChange::Calls() const {
    return modeChangeCalls;
}
