/*
 * Drives the flattened steps of a Script one after another, with the engine advancing only when a
 * step asks for frames. Before each step the exits of repeats are tested, then remembered values
 * are put in as parameters and the StepKind plays it. The log is watched throughout: an error that
 * is not allowed is stored when it arrives and thrown at the next checkLog, after a frame or a
 * step.
 */
#include "tools/Playtest/Run.h"

#include "engine/Scene/Application.h"
#include "tools/Playtest/Condition.h"
#include "tools/Playtest/StepKind.h"

namespace playtest {

using namespace engine;

namespace {

// Gives a whole parsed tree the file and line of the place it came from, so that errors in it
// point into the script.
void placeAt(YamlNode& node, const YamlNode& place) {
    node.file = place.file;
    node.line = place.line;
    for (YamlNode& item : node.items) placeAt(item, place);
    for (YamlEntry& entry : node.entries) {
        placeAt(entry.key, place);
        placeAt(entry.value, place);
    }
}

}  // namespace

int framesIn(double seconds) {
    // At 1/60 a frame, 0.5 seconds make 30 frames. Negative times become 0, and the upper bound
    // keeps the result within an int.
    return static_cast<int>(std::lround(std::clamp(seconds / frameSeconds, 0.0, 1e9)));
}

// logConnection is the last member, so the log and the allowed errors exist before onLog can be
// called, and it goes first on destruction.
Run::Run(const Script& script, Progress progress)
    : progress(std::move(progress)),
      script(script),
      logConnection(Log::subscribe(std::bind_front(&Run::onLog, this))) {}

bool Run::play() {
    while (!restarting && progress.nextStep < script.steps().size()) {
        // The loop starts over after an exit because the step it leads to may have exits of its
        // own.
        if (leaveRepeat()) continue;
        // The index moves on before the step plays, so a step that restarts the process is not
        // played again from the handed-on progress.
        const Authored& step = script.steps()[progress.nextStep++];
        step.blame([&] {
            playStep(step);
            checkLog();
        });
    }
    return !restarting;
}

bool Run::leaveRepeat() {
    for (const Script::Exit& exit : script.exitsBefore(progress.nextStep)) {
        // Values parsed for the previous condition or step are dropped here; nothing may hold on
        // to them beyond that.
        parsed.clear();
        if (!exit.condition.blame([&] { return holds(*this, withRemembered(exit.condition)); })) continue;
        progress.nextStep = exit.end;
        return true;
    }
    return false;
}

void Run::playStep(Authored step) {
    parsed.clear();
    step = withRemembered(step);
    StepKind::of(step).play({*this, step, step.require(kindOf(step))});
}

Authored Run::withRemembered(Authored place) {
    for (const auto& [name, yaml] : progress.remembered) place = place.withParameter(name, parse(yaml, place));
    return place;
}

void Run::checkLog() const {
    if (unexpectedError) throw Error("an error was logged: " + *unexpectedError);
}

void Run::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Application::runFrame(frameSeconds);
        checkLog();
    }
}

void Run::runFor(double seconds) {
    runFrames(framesIn(seconds));
}

void Run::retry(double seconds, const std::function<void()>& check) {
    // The check comes before the first frame, so zero seconds mean one attempt. Three frames allow
    // four attempts, the last of which lets its error through.
    for (int framesLeft = framesIn(seconds);; --framesLeft) {
        try {
            return check();
        } catch (const Error&) {
            if (framesLeft == 0) throw;
        }
        // This stands outside the try, so a logged error ends the wait at once instead of being
        // retried.
        runFrames();
    }
}

Authored Run::parse(std::string_view yaml, const Authored& place) {
    // A deque keeps earlier nodes in place as more are added, so several parsed values can be in
    // use during one step.
    YamlNode& node = parsed.emplace_back(place.blame([&] { return YamlNode::parse(yaml, std::string(yaml)); }));
    placeAt(node, place.node());
    return place.inner(node);
}

bool Run::takeLogUpTo(std::string_view text) {
    const auto found = std::ranges::find_if(log, [&](const std::string& line) { return line.find(text) != line.npos; });
    if (found == log.end()) return false;
    // The matching line goes too, so a second search for the same text needs a new line.
    log.erase(log.begin(), found + 1);
    return true;
}

void Run::onLog(LogLevel level, std::string_view text) {
    log.emplace_back(text);
    const auto allows = [&](const std::string& allowed) { return text.find(allowed) != text.npos; };
    // The first unexpected error is kept and never cleared, so each later checkLog throws it
    // again.
    if (level == LogLevel::Error && !unexpectedError && std::ranges::none_of(progress.allowedErrors, allows))
        unexpectedError = text;
}

}  // namespace playtest
