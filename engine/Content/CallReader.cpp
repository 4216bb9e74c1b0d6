/*
 * Turns the calls written in content, such as "Door.open" with or without constants, into
 * AuthoredCall values and adds them to a callback list. appendCalls walks the authored value and
 * hands each name to readCall, which resolves the target, settles on the object or component that
 * has the operation, and then chooses among its overloads. Constants, where given, choose the
 * overload by which of them can be read; otherwise the argument types of the list choose it.
 */
#include "engine/Content/CallReader.h"

#include "engine/Content/References.h"
#include "engine/Content/ValueReader.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace reflection;

namespace {

std::span<const Method* const> overloadsOf(const SceneNode& node, std::string_view operation) {
    return View::of(node).type().findMethods(operation);
}

/// The named node itself if it has the operation, or else the one component of a named object that has.
SceneNode& receiverOf(SceneNode& named, std::string_view operation, const Authored& place) {
    if (!overloadsOf(named, operation).empty()) return named;

    // Components are searched only when an object was named. A named component stands for itself
    // alone, so its siblings are not tried in its place.
    std::vector<SceneNode*> searched = {&named};
    if (&named == &named.object())
        for (const auto& component : named.object().componentsView()) searched.push_back(component.get());

    SceneNode* receiver = nullptr;
    for (SceneNode* candidate : searched) {
        if (overloadsOf(*candidate, operation).empty()) continue;
        // The search goes on after the first hit, so that a second component with the operation is
        // reported instead of the order of components deciding.
        if (receiver)
            place.fail("several components of {} have `{}`: name one, as in {}:{}.{}", named.describe(), operation,
                       named.object().name(), View::of(*candidate).type().shortName(), operation);
        receiver = candidate;
    }
    if (receiver) return *receiver;

    std::vector<std::string_view> known;
    for (const SceneNode* candidate : searched)
        for (const Method* method : View::of(*candidate).type().methods()) known.push_back(method->name);
    place.fail("{} has no operation `{}`{}", named.describe(), operation, suggestion(operation, known));
}

// An Integer may go into a Float parameter but a Float not into an Integer one, since the kinds
// then differ.
bool canPass(const Type& argument, const Type& parameter) {
    if (&argument == &parameter) return true;
    if (argument.kind == Kind::Integer && parameter.kind == Kind::Float) return true;
    // An object and a Ref parameter differ in kind, yet they are let through here so that
    // isConvertible can judge the classes.
    const bool sameKind = argument.kind == parameter.kind || (argument.isObject() && parameter.kind == Kind::Ref);
    return sameKind && isConvertible(argument, parameter);
}

/// How many of the passed arguments it would take; -1 when it cannot be called with them.
int countTaken(const Method& method, std::span<const Type* const> passed) {
    // Surplus arguments are dropped from the end: with two passed and one parameter the count is
    // 1. With one passed and two parameters it is also 1, and then `takes` must allow the second
    // to be left out.
    const std::size_t count = std::min(passed.size(), method.parameters.size());
    if (!method.takes(count)) return -1;
    for (std::size_t index = 0; index < count; ++index)
        if (!canPass(*passed[index], *method.parameters[index].type)) return -1;
    return static_cast<int>(count);
}

std::string parametersOf(const Method& method) {
    std::vector<std::string> parameters;
    for (const Parameter& parameter : method.parameters)
        parameters.push_back(fmt::format("{} {}", parameter.type->name, parameter.name));
    return fmt::format("({})", fmt::join(parameters, ", "));
}

AuthoredCall bindPassed(std::span<const Method* const> overloads, std::span<const Type* const> passed,
                        const Authored& place) {
    const auto taken = [&](const Method* method) { return countTaken(*method, passed); };
    // The overload that uses the most arguments wins, and the first of them on a tie. With one
    // Integer passed, a Float overload counts 1, one without parameters 0 and one whose parameter
    // does not fit -1. There must be at least one overload, which receiverOf ensures for readCall.
    const Method* best = *std::ranges::max_element(overloads, {}, taken);
    if (taken(best) > 0) return {.operation = best, .passesArguments = true};

    // The best count was 0 or -1, so nothing can be passed on, and only an overload that can be
    // called with no arguments will do.
    const auto plain = std::ranges::find_if(overloads, [](const Method* method) { return method->takes(0); });
    if (plain == overloads.end()) place.fail("`{}` needs {}", best->name, parametersOf(*best));
    return {.operation = *plain};
}

AuthoredCall bindTo(const Method& method, const std::vector<Authored>& constants) {
    AuthoredCall call{.operation = &method};
    // The caller has checked that the method takes this many constants, so the index stays within
    // its parameters.
    for (std::size_t index = 0; index < constants.size(); ++index)
        call.constants.push_back(readValue(*method.parameters[index].type, constants[index]));
    return call;
}

}  // namespace

AuthoredCall bindConstants(std::span<const Method* const> overloads, const Authored& constants) {
    // A list is either all the arguments or a single one, such as a vector.
    std::vector<std::pair<const Method*, std::vector<Authored>>> readings;
    // Readings with the items spread out come before those that take the list whole. For [1, 2,
    // 3], an overload with three parameters is tried before one with a single vector parameter.
    const std::vector<Authored> items = constants.items();
    for (const Method* method : overloads)
        if (method->takes(items.size())) readings.emplace_back(method, items);
    for (const Method* method : overloads)
        if (constants.isList() && method->takes(1)) readings.emplace_back(method, std::vector{constants});

    if (readings.empty()) constants.fail("`{}` takes {}", overloads[0]->name, parametersOf(*overloads[0]));
    // Several overloads may take the same number of values, so each is tried until one can read
    // them. The check above keeps `readings` from being empty, as firstThatReads requires.
    return firstThatReads(readings, [](const auto& reading) { return bindTo(*reading.first, reading.second); });
}

AuthoredCall readCall(const Authored& name, const std::optional<Authored>& constants,
                      std::span<const Type* const> passed) {
    const std::string text = name.text();
    // Only the last dot separates the operation: "../Door.open" gives the target "../Door" and the
    // operation "open". Without a dot the target is ".", the place where the call is written.
    const std::size_t dot = text.rfind('.');
    const std::string operation = text.substr(dot == text.npos ? 0 : dot + 1);
    SceneNode& named = resolveReference(name, dot == text.npos ? "." : text.substr(0, dot));
    SceneNode& receiver = receiverOf(named, operation, name);

    const auto overloads = overloadsOf(receiver, operation);
    AuthoredCall call =
        constants && !constants->isNull() ? bindConstants(overloads, *constants) : bindPassed(overloads, passed, name);
    call.target = receiver;
    return call;
}

void appendCalls(View list, const Authored& value) {
    // The calls already in the list are copied because setAuthored takes the complete list. It
    // runs only after everything was read, so a fault on the way leaves the list as it was.
    const std::span<const AuthoredCall> earlier = list.authoredCalls().authored();
    std::vector<AuthoredCall> calls(earlier.begin(), earlier.end());
    const std::vector<const Type*>& passed = list.type().arguments;

    // A std::function, since the lambda calls itself for lists within lists; these end up flat and
    // in their written order.
    const std::function<void(const Authored&)> add = [&](const Authored& item) {
        if (item.isScalar())
            calls.push_back(readCall(item, std::nullopt, passed));
        else if (item.isMap())
            for (const AuthoredEntry& entry : item.entries()) calls.push_back(readCall(entry.key, entry.value, passed));
        else
            std::ranges::for_each(item.items(), add);
    };
    add(value);
    list.authoredCalls().setAuthored(std::move(calls));
}

}  // namespace engine
