/*
 * Keeps a registry of step kinds by name and finds the one that a step asks for. Each StepKind
 * enters itself when constructed, and StepKind::of checks a step's options against those it
 * declared.
 */
#include "tools/Playtest/StepKind.h"

#include "engine/Content/References.h"
#include "tools/Playtest/Script.h"

namespace playtest {

namespace {

std::map<std::string_view, const StepKind*>& kinds() {
    // Created at first use, because static StepKind objects in other source files may be
    // constructed in any order.
    static std::map<std::string_view, const StepKind*> all;
    return all;
}

}  // namespace

double Step::numberOr(std::string_view option, double fallback) const {
    const std::optional<Authored> given = whole.find(option);
    return given ? given->number() : fallback;
}

StepKind::StepKind(std::string_view name, std::vector<std::string_view> options, void (*play)(const Step&))
    : options(std::move(options)), play(play) {
    // The map holds the object's address and a view of its name, so both must outlive every
    // lookup.
    kinds()[name] = this;
}

const StepKind& StepKind::of(const Authored& step) {
    const std::string& name = kindOf(step);
    if (!kinds().contains(name)) {
        std::vector<std::string_view> names;
        for (const auto& [known, kind] : kinds()) names.push_back(known);
        step.fail("there is no step `{}`{}", name, engine::suggestion(name, names));
    }

    const StepKind& kind = *kinds().at(name);
    // The first entry is the kind itself; kindOf has already thrown for a step without entries.
    for (const engine::YamlEntry& entry : std::span(step.node().entries).subspan(1))
        if (std::ranges::find(kind.options, entry.key.text) == kind.options.end())
            entry.key.fail(fmt::format("`{}` has no option `{}`", name, entry.key.text));
    return kind;
}

}  // namespace playtest
