#include "engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/Core/Error.h"
#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Core/StateReset.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view partSuffix = ".part";

/// The folders whose leftover parts this run has swept.
std::set<fs::path> sweptFolders;
std::mutex sweptFoldersLock;

const StateReset reset([] { sweptFolders.clear(); });

/// Turns the failure of a system call into an exception.
template <class Result>
Result require(Result result) {
    if (result < 0) throw Error(std::strerror(errno));
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(require(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(number); }

    const int number;
};

std::string readAll(const fs::path& path, std::size_t sizeLimit) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    require(::fstat(file.number, &status));
    if (!S_ISREG(status.st_mode)) throw Error("it is not a file");
    if (static_cast<std::size_t>(status.st_size) > sizeLimit) throw Error("it is too large");

    std::string bytes(status.st_size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = require(TEMP_FAILURE_RETRY(::read(file.number, &bytes[done], bytes.size() - done)));
        if (count == 0) throw Error("it ends early");
        done += count;
    }
    return bytes;
}

void writeAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty())
        bytes.remove_prefix(require(TEMP_FAILURE_RETRY(::write(file.number, bytes.data(), bytes.size()))));
    require(::fsync(file.number));
}

/// Best effort: not every file system can sync a folder, and what is in it is in place anyway.
void syncFolder(const fs::path& folder) {
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

/// Makes the folder and those above it that are missing, and syncs the folder that holds each new one, so that a loss
/// of power soon after cannot take them away with what was saved in them.
void makeFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code ignored;
    for (fs::path at = folder; !fs::is_directory(at, ignored) && at.has_relative_path(); at = at.parent_path())
        missing.push_back(at);
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (::mkdir(at->c_str(), 0755) == 0) {
            syncFolder(at->parent_path());
            continue;
        }
        const int error = errno;
        // Another process may have made it since.
        if (error != EEXIST || !fs::is_directory(*at, ignored)) throw Error(std::strerror(error));
    }
}

/// The process that wrote a part named "<file>.<process>.part", or 0 for another name.
pid_t writerOf(const std::string& name) {
    if (!name.ends_with(partSuffix)) return 0;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - partSuffix.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == stem.size()) return 0;

    pid_t process = 0;
    const char* const last = stem.data() + stem.size();
    const auto [end, error] = std::from_chars(stem.data() + dot + 1, last, process);
    return error == std::errc() && end == last && process > 0 ? process : 0;
}

bool isRunning(pid_t process) {
    return ::kill(process, 0) == 0 || errno == EPERM;
}

/// A writer that was killed between writing aside and renaming leaves its part behind. The first write into a folder
/// in a run removes those of processes that have ended; a part of a process that still runs, ours included, may be
/// in the middle of its write.
void sweepPartsOnce(const fs::path& folder) {
    const std::scoped_lock locked(sweptFoldersLock);
    if (!sweptFolders.insert(folder).second) return;

    std::error_code failure, ignored;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        const pid_t writer = writerOf(entry->path().filename().string());
        if (writer != 0 && !isRunning(writer) && entry->is_regular_file(ignored)) ::unlink(entry->path().c_str());
    }
}

/// Answers a sentence on where the file went.
std::string keepAside(const fs::path& path) {
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; Files::exists(aside); ++number) aside = fmt::format("{}.unreadable{}", path.string(), number);

    std::error_code failure;
    fs::rename(path, aside, failure);
    return failure ? "It cannot be moved aside: " + failure.message() : "It is kept as " + aside.filename().string();
}

}  // namespace

fs::path dataFolder() {
    return options().dataFolder;
}

bool exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool createFolder(const fs::path& path) {
    try {
        makeFolders(fs::absolute(path));
        return true;
    } catch (const std::exception& failure) {
        Log::error("Cannot create {}: {}", path.string(), failure.what());
        return false;
    }
}

std::string read(const fs::path& path, std::size_t sizeLimit) {
    try {
        return readAll(path, sizeLimit);
    } catch (const Error& failure) {
        throw Error(fmt::format("Cannot read {}: {}", path.string(), failure.what()));
    }
}

bool load(const fs::path& path, const std::function<void(std::string_view)>& parse, std::size_t sizeLimit) {
    if (!Files::exists(path)) return false;
    try {
        parse(readAll(path, sizeLimit));
        return true;
    } catch (const std::exception& failure) {
        Log::error("Cannot read {}: {}. {}", path.string(), failure.what(), keepAside(path));
        return false;
    }
}

bool write(const fs::path& path, std::string_view bytes) {
    // Named after the process, so that two programs on one data folder never write into the same file.
    const fs::path aside = fmt::format("{}.{}.part", path.string(), ::getpid());
    fs::path folder;
    try {
        folder = fs::absolute(path).parent_path();
        makeFolders(folder);
        sweepPartsOnce(folder);
        writeAndSync(aside, bytes);
        fs::rename(aside, path);
    } catch (const std::exception& failure) {
        ::unlink(aside.c_str());
        Log::error("Cannot write {}: {}", path.string(), failure.what());
        return false;
    }
    // Makes the rename last through a loss of power.
    syncFolder(folder);
    return true;
}

}  // namespace engine::Files
