// SPDX-License-Identifier: MIT
#include "tests/support/HeapInUse.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define LEXICRAM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEXICRAM_ADDRESS_SANITIZER 1
#endif
#endif

bool HeapInUseMeasured() {
#ifdef LEXICRAM_ADDRESS_SANITIZER
    return false;
#else
    return true;
#endif
}

std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // The first figure covers blocks inside the arenas; large blocks mapped on their own are
    // missing from it and come from the second.
    return heap.uordblks + heap.hblkhd;
}
