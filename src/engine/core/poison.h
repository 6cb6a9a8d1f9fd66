// Marks memory that a pool keeps for reuse as out of bounds for the address sanitizer, so that a
// read of a freed block is caught as it would be on the heap. Only a sanitized build has the
// sanitizer's hooks (and its header, which comes with the compiler's runtime package); elsewhere
// the marks cost nothing.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OSTREL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OSTREL_ADDRESS_SANITIZER 1
#endif

#ifdef OSTREL_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define OSTREL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define OSTREL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define OSTREL_POISON(address, size) ((void)(address), (void)(size))
#define OSTREL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif
