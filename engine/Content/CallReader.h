#pragma once

#include "engine/Content/Authored.h"
#include "engine/Scene/AuthoredCall.h"

namespace engine {

/// Adds the calls that `value` lists to a callback list.
void appendCalls(reflection::View list, const Authored& value);

/// The call that "Target.operation" and its constants stand for. Without constants it takes the `passed` arguments if
/// it can.
AuthoredCall readCall(const Authored& name, const std::optional<Authored>& constants,
                      std::span<const reflection::Type* const> passed = {});

/// The first of `overloads` that can take `constants`, with their values. It has no target yet.
AuthoredCall bindConstants(std::span<const reflection::Method* const> overloads, const Authored& constants);

/// What `read` answers for the first candidate that it does not refuse; else the first refusal. There must be one.
template <class Candidates, class Read>
auto firstThatReads(const Candidates& candidates, Read read) {
    std::exception_ptr refusal;
    for (const auto& candidate : candidates) {
        try {
            return read(candidate);
        } catch (const ContentError&) {
            if (!refusal) refusal = std::current_exception();
        }
    }
    std::rethrow_exception(refusal);
}

}  // namespace engine
