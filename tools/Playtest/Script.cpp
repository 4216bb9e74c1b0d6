/*
 * Loads a script and spells it out into a single row of steps, so that playing needs just an
 * index. addSteps walks a list and calls itself through `repeat` and `include`, which contribute
 * steps rather than become steps. Parameters are bound on the way down, and step kinds and their
 * options are checked before anything plays. A repeat with `until` is unrolled in full, and its
 * early ends are recorded as exits by row index.
 */
#include "tools/Playtest/Script.h"

#include "engine/Storage/Files.h"
#include "tools/Playtest/StepKind.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int maxDepth = 32;
constexpr std::size_t maxSteps = 100'000;

// Binds each declared parameter to the given argument or else to its declared default. Arguments
// that were not declared are refused first, which catches misspelt names.
Authored withParameters(Authored file, const std::optional<Authored>& given) {
    const std::optional<Authored> declared = file.find("params");
    if (given)
        for (const AuthoredEntry& argument : given->entries())
            if (!declared || !declared->node().find(argument.name()))
                argument.key.fail("the script has no parameter `{}`", argument.name());
    if (!declared) return file;

    for (const YamlEntry& parameter : declared->node().entries) {
        const std::optional<Authored> value = given ? given->find(parameter.key.text) : std::nullopt;
        file = file.withParameter(parameter.key.text, value ? *value : file.inner(parameter.value));
    }
    return file;
}

}  // namespace

const std::string& kindOf(const Authored& step) {
    if (step.node().entries.empty()) step.failExpecting("a step such as `wait: 1`");
    return step.node().entries.front().key.text;
}

Script::Script(const std::filesystem::path& file) {
    const Authored top = read(file);
    top.allowOnly({"touch", "size", "seed", "frameRate", "params", "steps"});
    addSteps(withParameters(top, std::nullopt).require("steps"), 0);
}

Authored Script::read(const std::filesystem::path& file) {
    // The deque leaves earlier documents where they are while includes append more, so nodes
    // already handed out stay valid.
    return Authored(documents.emplace_back(YamlNode::parse(Files::read(file), file)), &scene);
}

void Script::addSteps(const Authored& list, int depth) {
    // Nested repeats count towards this depth as well as includes.
    if (depth > maxDepth) list.fail("scripts include each other without end");
    for (const Authored& step : list.items()) {
        if (row.size() > maxSteps) step.fail("the script has more than {} steps", maxSteps);
        if (kindOf(step) == "include") {
            include(step, depth);
        } else if (kindOf(step) == "repeat") {
            repeat(step, depth);
        } else {
            // Called for its checks alone: an unknown kind or option fails at loading instead of
            // halfway through the play.
            StepKind::of(step);
            row.push_back(step);
        }
    }
}

void Script::repeat(const Authored& step, int depth) {
    step.allowOnly({"repeat", "steps", "until"});
    const std::optional<Authored> until = step.find("until");
    std::vector<std::size_t> roundStarts;
    for (int index = 0; index < step.require("repeat").integer(); ++index) {
        // The start of each round is noted now, but its exit has to wait until the last round has
        // been added and the end is known.
        roundStarts.push_back(row.size());
        // Every round is added anew with its own `index`, counted from 0. A count of zero or less
        // adds no steps.
        addSteps(step.withParameter("index", index).require("steps"), depth + 1);
    }
    // Three rounds of two steps from row 5 start at 5, 7 and 9, and all three exits lead to 11.
    if (!until) return;
    // Repeats inside this one have put their exits in already; this one's is looked at before theirs.
    for (const std::size_t start : roundStarts) {
        std::vector<Exit>& here = exits[start];
        // Inserting at the front keeps the outermost first where several repeats start at the same
        // step, so leaving the outer one skips the inner conditions.
        here.insert(here.begin(), {*until, row.size()});
    }
}

std::span<const Script::Exit> Script::exitsBefore(std::size_t index) const {
    const auto found = exits.find(index);
    if (found == exits.end()) return {};
    return found->second;
}

void Script::include(const Authored& step, int depth) {
    step.allowOnly({"include", "with"});
    // Paths are relative to the file that holds the include, not to the top script.
    const std::filesystem::path folder = std::filesystem::path(*step.node().file).parent_path();
    const Authored part = step.blame([&] { return read(folder / step.require("include").text()); });
    part.allowOnly({"params", "steps"});
    addSteps(withParameters(part, step.find("with")).require("steps"), depth + 1);
}

}  // namespace playtest
