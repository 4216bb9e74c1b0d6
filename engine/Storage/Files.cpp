#include "engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine/Core/Error.h"
#include "engine/Core/Log.h"
#include "engine/Core/Options.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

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
    std::error_code failure;
    fs::create_directories(path, failure);
    if (failure) Log::error("Cannot create {}: {}", path.string(), failure.message());
    return !failure;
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
        fs::create_directories(folder);
        writeAndSync(aside, bytes);
        fs::rename(aside, path);
    } catch (const std::exception& failure) {
        ::unlink(aside.c_str());
        Log::error("Cannot write {}: {}", path.string(), failure.what());
        return false;
    }
    // Makes the rename last through a loss of power. Not every file system can, and the new file is in place anyway.
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
    return true;
}

}  // namespace engine::Files
