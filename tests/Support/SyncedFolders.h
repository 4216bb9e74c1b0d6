#pragma once

// Records every folder that is synced, by standing in for the C library's `fsync`, which it then calls. Include it in
// one test file of a program only, and in none whose program has a stand-in of its own.

#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include <fmt/format.h>

namespace {

/// Every folder that has been synced, in order.
std::vector<std::filesystem::path> syncedFolders;

}  // namespace

extern "C" int fsync(int file) {
    struct stat status {};
    fstat(file, &status);
    if (S_ISDIR(status.st_mode))
        syncedFolders.push_back(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file)));
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(file);
}
