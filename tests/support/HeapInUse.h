// SPDX-License-Identifier: MIT
#pragma once
// The bytes the process holds from the C heap, for tests that watch the heap
// across a long run.

#include <cstddef>

// Whether HeapInUse() means anything in this build: under AddressSanitizer
// the heap is the sanitizer's own and the C library's figures stay still.
bool HeapInUseMeasured();

// The bytes allocated and not yet freed, in every arena and in mapped blocks.
std::size_t HeapInUse();
