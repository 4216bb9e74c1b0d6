/*
 * Registers the step kinds that check or record what the game did: conditions, remembered values,
 * raised events, log lines, files and screenshots. A StepKind is a constant built from a name, the
 * extra keys it takes and a function that gets the Step. A check fails by throwing through the
 * authored text that asked for it. State that later steps need, such as watches and remembered
 * values, is kept in the Run.
 */
#include "engine/Rendering/Graphics.h"
#include "engine/Storage/Files.h"
#include "tools/Playtest/Condition.h"
#include "tools/Playtest/StepKind.h"
#include "tools/Playtest/Subject.h"

// Steps that look at the outcome.
namespace playtest {

using namespace engine;
using reflection::Field;

namespace {

constexpr double patience = 10;  ///< Seconds that a step waits for something to happen.

std::filesystem::path fileIn(const std::filesystem::path& folder, const Authored& name) {
    // Normalizing comes first, so `a/../b` passes as `b`, while `a/../../b` becomes `../b` and is
    // refused by its first part. A root path is refused because `/` would drop `folder` for it.
    const std::filesystem::path relative = std::filesystem::path(name.text()).lexically_normal();
    if (relative.empty() || relative.has_root_path() || *relative.begin() == "..") name.failExpecting("a file name");
    return folder / relative;
}

const StepKind expect("expect", {"for"}, [](const Step& step) {
    requireCondition(step.run, step.value);
    // The condition must hold now and again after every frame; without `for` it is checked just
    // once.
    for (int frame = framesIn(step.numberOr("for", 0)); frame > 0; --frame) {
        step.run.runFrames();
        requireCondition(step.run, step.value);
    }
});

const StepKind until("until", {"within"}, [](const Step& step) {
    step.run.retry(step.numberOr("within", patience), [&] { requireCondition(step.run, step.value); });
});

const StepKind remember("remember", {}, [](const Step& step) {
    for (const AuthoredEntry& entry : step.value.entries())
        step.run.progress.remembered[entry.name()] = toYaml(measure(step.run, entry.value, entry.value.text()));
});

const StepKind print("print", {}, [](const Step& step) {
    for (const Authored& probe : step.value.items())
        fmt::print("{}: {} is {}\n", probe.node().where(), probe.text(),
                   measure(step.run, probe, probe.text()).view().toText());
});

EventBase& eventNamed(const Authored& name) {
    const auto [owner, member] = findSubject(name, name.text());
    // Events are searched before fields, so an event wins over a field of the same name.
    for (const auto fields : {owner.type().events(), owner.type().fields()})
        if (const auto found = std::ranges::find(fields, member, &Field::name); owner && found != fields.end())
            return owner.field(*found).event();
    name.fail("{} has no event `{}`", owner.type().name, member);
}

const StepKind watch("watch", {}, [](const Step& step) {
    for (const Authored& name : step.value.items()) {
        Run::Watch& entry = step.run.watches[name.text()];
        // The handler counts through a reference to the map's entry, which therefore has to stay
        // in place while connected. Watching the same name again starts from 0.
        entry = {0, eventNamed(name).connectErased([&entry](const void* const*) { ++entry.count; })};
    }
});

const StepKind expectLog("expectLog", {"within"}, [](const Step& step) {
    // The wait is given to each text separately, so two texts may take twice `within`.
    for (const Authored& text : step.value.items())
        step.run.retry(step.numberOr("within", patience), [&] {
            if (!step.run.takeLogUpTo(text.text())) text.fail("no line of the log contains \"{}\"", text.text());
        });
});

const StepKind allowError("allowError", {}, [](const Step& step) {
    for (const Authored& text : step.value.items()) step.run.progress.allowedErrors.push_back(text.text());
});

/// Takes lines off `rest` up to the first that contains every one of `parts`.
bool takeLinesUpTo(std::string_view& rest, const std::vector<Authored>& parts) {
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may have no line break: for a rest of "ab" this removes min(2, 3)
        // characters.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (std::ranges::all_of(parts, [&](const Authored& part) { return line.find(part.text()) != line.npos; }))
            return true;
    }
    return false;
}

const StepKind expectFile("expectFile", {"lines", "without"}, [](const Step& step) {
    const std::string content = Files::read(fileIn(Files::dataFolder(), step.value));
    std::string_view rest = content;
    // All items share `rest`, so they must match different lines in the given order, with other
    // lines allowed in between.
    if (const std::optional<Authored> lines = step.whole.find("lines"))
        for (const Authored& line : lines->items())
            if (!takeLinesUpTo(rest, line.items())) line.fail("this line is missing or out of order in:\n{}", content);
    // Searches the whole content, including lines already taken above.
    if (const std::optional<Authored> unwanted = step.whole.find("without"))
        for (const Authored& text : unwanted->items())
            if (content.find(text.text()) != content.npos) text.fail("the file contains \"{}\"", text.text());
});

const StepKind writeFile("writeFile", {"text"}, [](const Step& step) {
    Files::write(fileIn(Files::dataFolder(), step.value), step.whole.require("text").text());
});

const StepKind screenshot("screenshot", {}, [](const Step& step) {
    // Without a folder the frame is still drawn, but nothing is saved.
    if (step.run.shotsFolder.empty()) return Graphics::drawFrame();

    // The ending is added to the name, and folders in it are created: `menu/start` becomes
    // `menu/start.png`.
    const std::filesystem::path file = fileIn(step.run.shotsFolder, step.value).concat(".png");
    std::filesystem::create_directories(file.parent_path());
    Graphics::saveScreenshot(file);
    const FrameStatistics& cost = Graphics::statistics();
    fmt::print("{}: {} triangles in {} draw calls\n", file.string(), cost.triangles, cost.drawCalls);
});

}  // namespace

}  // namespace playtest
