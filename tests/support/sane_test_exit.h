#pragma once

#include <cstdio>
#include <cstdlib>

namespace varmok::test {

// SANE's test backend cancels its reader thread in sane_cancel. A thread cancelled while it held
// the C library's locale lock leaves the lock held, and the library destructors that free
// locales at exit (p11-kit's, which SANE's network backends load) then wait for ever, after every
// test has passed. The tests on SANE's devices end without running them.
[[noreturn]] inline void EndWithoutLibraryDestructors(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace varmok::test
