#pragma once

#include "engine/Reflection/Call.h"
#include "engine/Scene/SceneNode.h"

namespace engine {

/// One entry that content put in a `CallbackList`.
struct AuthoredCall {
    Ref<SceneNode> target;  ///< A component or a scene object. The entry is skipped once it is destroyed.
    const reflection::Method* operation =
        nullptr;  ///< One of the target's class: `View::of(*target).type().findMethods`.
    std::vector<reflection::Value> constants;  ///< One for each parameter that is not left to its default.
    /// Gives the operation what the list was called with, as many as it takes, instead of the constants.
    bool passesArguments = false;
};

/// Calls an operation of a component or scene object. A `Routine` that it returns is started on the component.
/// Exceptions pass through.
reflection::Value callOperation(SceneNode& target, const reflection::Method& operation,
                                std::span<const reflection::View> arguments = {});

}  // namespace engine
