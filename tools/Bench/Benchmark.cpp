/*
 * Keeps the register of benchmarks and the timing they share. Each static Benchmark enters itself
 * by name before main runs, and `compare` turns repeated timings into a ratio of medians.
 */
#include "tools/Bench/Benchmark.h"

namespace bench {

namespace {

double median(std::vector<double> times) {
    std::ranges::sort(times);
    // An even count gives the upper of the middle two: of 4 times, the third smallest. With no
    // times, at() throws.
    return times.at(times.size() / 2);
}

}  // namespace

Benchmark::Benchmark(const std::string& name, std::string summary, double (*run)())
    : summary(std::move(summary)), run(run) {
    all()[name] = this;
}

std::map<std::string, const Benchmark*>& Benchmark::all() {
    // Made on first use, so benchmarks in other source files can register in whatever order their
    // statics are built.
    static std::map<std::string, const Benchmark*> benchmarks;
    return benchmarks;
}

std::filesystem::path& shotsFolder() {
    static std::filesystem::path folder;
    return folder;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double compare(const Contender& subject, const Contender& baseline, int rounds) {
    const std::array contenders = {&subject, &baseline};
    // One untimed call each.
    for (const Contender* contender : contenders) contender->work();

    std::array<std::vector<double>, 2> times;
    for (int round = 0; round < rounds; ++round)
        for (const int which : {round % 2, 1 - round % 2}) times[which].push_back(secondsOf(contenders[which]->work));

    for (const int which : {0, 1}) fmt::print("{}: {:.4f} ms\n", contenders[which]->name, median(times[which]) * 1000);
    return median(times[0]) / median(times[1]);
}

}  // namespace bench
