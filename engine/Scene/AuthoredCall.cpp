/*
 * Calls a reflected operation on a node and starts a returned routine there if the node is a
 * component.
 */
#include "engine/Scene/AuthoredCall.h"

#include "engine/Scene/Component.h"

namespace engine {

using reflection::Value;
using reflection::View;

Value callOperation(SceneNode& target, const reflection::Method& operation, std::span<const View> arguments) {
    // Taken before the call, since the operation may destroy its target.
    const Ref<SceneNode> node = target;
    Value result = reflection::call(operation, node ? View::of(node) : View::of(target), arguments);
    Routine* routine = result.as<Routine>();
    const Ref<Component> component = routine ? node.as<Component>() : nullptr;
    if (!component) return result;
    component->start(std::move(*routine));
    return {};
}

}  // namespace engine
