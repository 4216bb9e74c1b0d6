#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace bench {

/// A benchmark for `build/bench NAME`. Define one as a static object in a .cpp file of this folder.
struct Benchmark {
    /// `run` gets a clean engine, prints what it likes, and answers the subject's time divided by the baseline's.
    Benchmark(const std::string& name, std::string summary, double (*run)());

    static std::map<std::string, const Benchmark*>& all();

    std::string summary;
    double (*run)();
};

/// Where a benchmark that draws keeps a picture of its last frame, or empty. While it is set, runs go by frames instead
/// of seconds, so that the same build gives the same pictures each time.
std::filesystem::path& shotsFolder();

struct Contender {
    std::string name;
    std::function<void()> work;
};

/// Times both `rounds` times after a warm-up, prints their medians and answers subject / baseline. The two take turns,
/// and swap places in each round, so that a busy machine or a warm cache favours neither.
double compare(const Contender& subject, const Contender& baseline, int rounds = 200);

/// The seconds that one call takes.
double secondsOf(const std::function<void()>& work);

/// Keeps the optimiser from dropping the work that made `value`.
template <class T>
void keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace bench
