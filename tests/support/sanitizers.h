#pragma once

#include <gtest/gtest.h>

// The address sanitizer brings an allocator of its own, which the C library's settings do not reach, and its shadow
// memory counts as resident: a test of what the program holds means nothing there.
#ifdef TREADFALL_SANITIZE
#define SKIP_UNDER_THE_SANITIZERS() GTEST_SKIP() << "the sanitizers' allocator holds memory in its own way"
#else
#define SKIP_UNDER_THE_SANITIZERS() static_cast<void>(0)
#endif
