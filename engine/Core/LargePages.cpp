#include "engine/Core/LargePages.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {

void restartWithLargePages(char** arguments) {
    static constexpr std::string_view setting = "glibc.malloc.hugetlb";
    const char* given = std::getenv("GLIBC_TUNABLES");
    std::string tunables = given ? given : "";
    if (tunables.find(setting) != std::string::npos) return;

    tunables += (tunables.empty() ? "" : ":") + std::string(setting) + "=1";
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0) return;
    execv("/proc/self/exe", arguments);
    // Still here: the program runs on with the heap as it is.
}

}  // namespace engine
