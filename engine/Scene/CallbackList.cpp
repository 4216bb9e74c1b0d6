/*
 * Stores the calls that content authored in a list and runs them through reflection. The entries
 * sit in an unchanging shared vector, so copies of a list share it, and setting new entries swaps
 * the pointer in that one list.
 */
#include "engine/Scene/CallbackList.h"

#include "engine/Core/Guard.h"
#include "engine/Scene/AuthoredCall.h"

namespace engine {
namespace {

std::vector<reflection::View> argumentsFor(const AuthoredCall& call, std::span<const Argument> passed) {
    if (!call.passesArguments) return {call.constants.begin(), call.constants.end()};

    // Arguments beyond the operation's parameters are dropped: two passed to an operation with one
    // parameter give one view.
    std::vector<reflection::View> views;
    for (const Argument& argument : passed.first(std::min(passed.size(), call.operation->parameters.size())))
        views.push_back(reflection::viewOf(argument));
    return views;
}

}  // namespace

int AuthoredCalls::authoredCount() const {
    return static_cast<int>(authored().size());
}

std::span<const AuthoredCall> AuthoredCalls::authored() const {
    if (!calls) return {};
    return *calls;
}

void AuthoredCalls::setAuthored(std::vector<AuthoredCall> entries) {
    // An empty list is kept as null, which `authored` and `callAuthored` take as nothing to do.
    calls = entries.empty() ? nullptr : std::make_shared<const std::vector<AuthoredCall>>(std::move(entries));
}

void AuthoredCalls::callAuthored(std::span<const Argument> arguments) const {
    // A call may replace or free this list.
    const auto entries = calls;
    if (!entries) return;

    for (const AuthoredCall& call : *entries) {
        SceneNode* target = call.target.get();
        // An entry whose target is gone or whose operation is unset is passed over, and the rest
        // still run.
        if (!target || !call.operation) continue;
        guarded(target, call.operation->name,
                [&] { callOperation(*target, *call.operation, argumentsFor(call, arguments)); });
    }
}

}  // namespace engine
