// SPDX-License-Identifier: MIT
#pragma once
// A read that fails on the disk's side part way through a load. The fault
// tests are linked with --wrap=read, so that every read of the word store
// passes through here.

class TFailingRead {
public:
    // The `readNumber`-th read from now fails with EIO, and every later one
    // reads as usual again.
    explicit TFailingRead(int readNumber);
    ~TFailingRead();
    TFailingRead(const TFailingRead&) = delete;
    TFailingRead& operator=(const TFailingRead&) = delete;
};
