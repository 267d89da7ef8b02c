// SPDX-License-Identifier: MIT
#pragma once
// A file system that cannot change a file's mode. The store's tests are
// linked with --wrap=fchmod, so that every mode change of the word store
// passes through here.

class TFailingModeChange {
public:
    // While it lives, every fchmod fails with `error`.
    explicit TFailingModeChange(int error);
    ~TFailingModeChange();
    TFailingModeChange(const TFailingModeChange&) = delete;
    TFailingModeChange& operator=(const TFailingModeChange&) = delete;

    // The mode changes asked for while it lives.
    int Calls() const;
};
