/*
 * Collects the colours, parts, poses and motions of a file and its includes, then hands out
 * definitions by name with their parameters bound. The constructor calls read, which goes through
 * the includes before the file's own sections. After that the maps no longer change, and the
 * lookups are const.
 */
#include "tools/Art/Model/ModelSource.h"

#include "tools/Art/Baking/BakeJob.h"

namespace art {
namespace {

void define(std::map<std::string, Value>& definitions, const std::optional<Value>& section) {
    if (!section) return;
    for (const auto& [name, definition] : section->entries()) {
        if (!definitions.emplace(name.text(), definition).second) name.fail("this name is taken");
    }
}

Value lookUp(const std::map<std::string, Value>& definitions, const Value& name, std::string_view kind) {
    const auto found = definitions.find(name.text());
    if (found == definitions.end()) name.fail(fmt::format("unknown {} '{}'", kind, name.text()));
    return found->second;
}

}  // namespace

ModelSource::ModelSource(BakeJob& job) : palette_(job.palette()) {
    const Value file = job.source();
    read(file, job);
    models_ = file["models"].entries();
}

void ModelSource::read(const Value& file, BakeJob& job) {
    file.allowKeys({"include", "colors", "parts", "poses", "motions", "models"});
    if (const auto includes = file.find("include")) {
        for (const Value& path : includes->oneOrMany()) {
            // A file that two others include is read once; a second reading would find its own
            // names taken. The path is noted before the file is read.
            if (included.insert(job.locate(path).string()).second) read(job.include(path), job);
        }
    }
    if (const auto colors = file.find("colors")) palette_.add(*colors);
    define(parts, file.find("parts"));
    // Models share one set of names with parts, so a model and a part cannot have the same name.
    define(parts, file.find("models"));
    define(poses, file.find("poses"));
    define(motions, file.find("motions"));
}

Value ModelSource::usedPart(const Value& user) const {
    // The seed is set before the defaults are worked out, so they see the user's.
    return withParameters(lookUp(parts, user["use"], "part").seeded(user.seed()), user.find("with"));
}

Value ModelSource::usedMotion(const Value& user) const {
    return withParameters(lookUp(motions, user["use"], "motion"), user.find("with"));
}

Value ModelSource::pose(const Value& name) const {
    return lookUp(poses, name, "pose");
}

Value ModelSource::withParameters(const Value& definition, const std::optional<Value>& arguments) {
    const auto parameters = definition.find("params");
    std::vector<std::string> names = parameters ? parameters->keys() : std::vector<std::string>();
    if (arguments) arguments->allowKeys({names.begin(), names.end()});

    // One at a time, so that a default can be worked out from the parameters before it.
    Value result = definition;
    for (const std::string& name : names) {
        const auto given = arguments ? arguments->find(name) : std::nullopt;
        // With w given as 3, a default for a later h that uses w sees that 3 through result.
        result = result.with({{name, given ? *given : result["params"][name]}});
    }
    return result;
}

}  // namespace art
