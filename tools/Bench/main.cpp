/*
 * Runs one benchmark, picked by name from the registry, and prints the ratio it returns. The exit
 * code is 2 for a command line that names no benchmark, 1 when an error was logged on the way and
 * 0 otherwise.
 */
#include "engine/Core/Format.h"
#include "engine/Core/LargePages.h"
#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Scene/Application.h"
#include "tools/Bench/Benchmark.h"

using namespace engine;
using bench::Benchmark;

namespace {

void printUsage() {
    fmt::print(stderr, "Usage: bench NAME [SEED] [--shots DIR]\n");
    for (const auto& [name, benchmark] : Benchmark::all()) fmt::print(stderr, "  {:12} {}\n", name, benchmark->summary);
}

}  // namespace

int main(int count, char** arguments) {
    restartWithLargePages(arguments);
    if (count >= 4 && std::string_view(arguments[count - 2]) == "--shots") {
        bench::shotsFolder() = arguments[count - 1];
        std::filesystem::create_directories(bench::shotsFolder());
        count -= 2;
    }
    // `--shots DIR` has been cut off by now, so `bench NAME 7` has a count of 3.
    const auto found = count == 2 || count == 3 ? Benchmark::all().find(arguments[1]) : Benchmark::all().end();
    if (found == Benchmark::all().end()) {
        printUsage();
        return 2;
    }

    // A seed that is not a number becomes 0.
    if (count == 3) options().seed = parseInt(arguments[2]).value_or(0);
    Log::printFrom(LogLevel::Warning);

    bool failed = false;
    const Connection watch =
        Log::subscribe([&](LogLevel level, std::string_view) { failed |= level == LogLevel::Error; });
    try {
        fmt::print("ratio {:.3f}\n", found->second->run());
    } catch (const std::exception& failure) {
        // Logged while `watch` is still subscribed, so an exception also sets `failed`.
        Log::error("{}", failure.what());
    }
    Application::reset();
    return failed ? 1 : 0;
}
