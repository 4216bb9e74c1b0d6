/*
 * Plays one script from the command line and answers with the exit status. The options fill a
 * Request, the script's settings go into the global options, and then the application is launched
 * and the run played. When the run stops for a restart, the process replaces itself by a new one
 * and hands over its progress as hidden options. Folder, seed and size must be settled before the
 * launch.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/Launch.h"
#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Scene/Application.h"
#include "tools/Playtest/Run.h"

using namespace engine;
using namespace playtest;

namespace {

struct Request {
    std::string script;
    std::string shotsFolder;
    std::optional<std::uint64_t> seed;
    // True when this tool made the data folder, in this process or in the one before a restart;
    // main then deletes it at the end.
    bool ownsDataFolder = false;
    bool verbose = false;
    Progress progress;
};

void declareOptions(CLI::App& parser, Request& request) {
    parser.add_option("script", request.script, "The script to play")->required();
    parser.add_option("--data-dir", options().dataFolder, "The data folder; otherwise an empty, temporary one")
        ->type_name("DIR");
    parser.add_option("--seed", request.seed, "Overrides the script's seed")->type_name("N");
    parser.add_option("--shots", request.shotsFolder, "Where screenshots are kept")->type_name("DIR");
    parser.add_flag("--verbose", request.verbose, "Also show the log's debug lines on the terminal");

    // The unnamed group is left out of the help: with these the tool hands itself over at a restart.
    Progress& progress = request.progress;
    // Splits at the first equals sign, so a value may hold more of them: "sum=a=b" remembers "a=b"
    // under "sum".
    const auto remember = [&progress](const std::string& pair) {
        progress.remembered[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
    };
    parser.add_option("--next-step", progress.nextStep)->group("");
    // The option comes once per remembered pair, and trigger_on_parse runs the function at each
    // occurrence.
    parser.add_option_function<std::string>("--remembered", remember)->trigger_on_parse()->group("");
    // One value per occurrence; otherwise this list option would also take the words that follow
    // it.
    parser.add_option("--allowed-error", progress.allowedErrors)->allow_extra_args(false)->group("");
    parser.add_flag("--owns-data-dir", request.ownsDataFolder)->group("");
}

void applySettings(const Authored& settings, const Request& request) {
    if (const auto touch = settings.find("touch")) options().touch = touch->boolean();
    if (const auto seed = settings.find("seed")) options().seed = seed->integer();
    if (const auto rate = settings.find("frameRate")) {
        if (rate->number() < 1 || rate->number() > 60) rate->fail("a frame rate runs from 1 to 60");
        // The length of one frame: a rate of 50 gives 0.02 seconds.
        frameSeconds = 1 / rate->number();
    }
    // Comes after the script's own seed so that the command line wins.
    if (request.seed) options().seed = *request.seed;
    if (const auto size = settings.find("size")) {
        options().width = roundToInt(size->vec2().x);
        options().height = roundToInt(size->vec2().y);
    }
}

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
    // buffer.
    if (!mkdtemp(path.data())) throw Error("No temporary data folder can be made.");
    return path;
}

/// Replaces this process by a new one that goes on with the script.
[[noreturn]] void restart(const Request& request, const Progress& progress) {
    // Folder and seed are taken from the options in force, not from the request, so the new
    // process keeps a temporary folder and a seed that came from the script.
    std::vector<std::string> words = {"playtest", request.script, "--data-dir=" + options().dataFolder,
                                      fmt::format("--seed={}", options().seed),
                                      fmt::format("--next-step={}", progress.nextStep)};
    if (!request.shotsFolder.empty()) words.push_back("--shots=" + request.shotsFolder);
    if (request.ownsDataFolder) words.push_back("--owns-data-dir");
    if (request.verbose) words.push_back("--verbose");
    for (const auto& [name, value] : progress.remembered)
        words.push_back(fmt::format("--remembered={}={}", name, value));
    for (const std::string& text : progress.allowedErrors) words.push_back("--allowed-error=" + text);

    std::vector<char*> arguments;
    // The pointers lead into the strings of `words`, which must not change from here on. execv
    // finds the end of the list by the null pointer.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // execv discards this process's memory, buffered output included, so that is written out
    // first. The call returns only when it fails, which is why a throw follows it.
    std::fflush(nullptr);
    execv("/proc/self/exe", arguments.data());
    throw Error("The process cannot be restarted.");
}

void play(Request& request) {
    const Script script(request.script);
    applySettings(script.settings(), request);
    if (options().dataFolder.empty()) {
        options().dataFolder = makeTemporaryFolder();
        request.ownsDataFolder = true;
    }

    Run run(script, request.progress);
    run.shotsFolder = request.shotsFolder;
    app::launch();
    // restart does not return, so the lines below run only when the script was played to its end.
    if (!run.play()) restart(request, run.progress);
    Application::shutDown();
    // Follows the shutdown, so that the check comes after whatever was logged during it.
    run.checkLog();
    fmt::print("{}: all {} steps passed\n", request.script, script.steps().size());
}

}  // namespace

int main(int count, char** arguments) {
    Request request;
    CLI::App parser("Plays the game from a script; see docs/testing.md.", "playtest");
    declareOptions(parser, request);
    // On a parsing error or a request for help this macro returns from main, before a folder is
    // made.
    CLI11_PARSE(parser, count, arguments);
    if (request.verbose) Log::printFrom(LogLevel::Debug);

    int status = EXIT_SUCCESS;
    try {
        play(request);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        status = EXIT_FAILURE;
        Application::reset();
    }
    // With an error code, remove_all reports a failed deletion there instead of throwing, and the
    // exit status stands.
    std::error_code ignored;
    if (request.ownsDataFolder) std::filesystem::remove_all(options().dataFolder, ignored);
    return status;
}
