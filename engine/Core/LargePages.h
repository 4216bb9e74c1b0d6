#pragma once

namespace engine {

/// Starts the program again, once, with the C library's heap on large pages. A frame visits the bones, bodies,
/// routines and particles of hundreds of characters spread over the heap, and on small pages much of its time went on
/// finding their addresses: 200 fighting NPCs cost 2.6 to 2.8 times 100, and 1.9 times on large pages.
///
/// Call it first in main(). It returns at once when the environment already says how the heap uses large pages (a
/// setting of `glibc.malloc.hugetlb` in GLIBC_TUNABLES: give `glibc.malloc.hugetlb=0` to run under a tool that must
/// not see the program start again, such as valgrind), and it returns when the program cannot be started again.
void restartWithLargePages(char** arguments);

}  // namespace engine
