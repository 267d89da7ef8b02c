// SPDX-License-Identifier: MIT
#include "app/platform/ProgramEnd.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void EndProgram(int status) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt Multimedia 6.4's teardown at exit disconnects from the sound server
    // without holding the lock of the thread that serves the connection,
    // which is still running. Now and then both handle the connection at once
    // and libpulse aborts or crashes the program ("Assertion 'pd' failed",
    // "Assertion 'm->io_events_please_scan == 0' failed"), the more often the
    // more recently a cue's stream was closed. Qt 6.8 takes the lock. Nothing
    // is left to write here, so the program ends without the libraries'
    // teardown.
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check that would have run at exit.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
#else
    std::exit(status);
#endif
}
