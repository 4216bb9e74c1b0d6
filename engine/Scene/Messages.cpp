/*
 * Calls operations by name on the components of one object or of its active subtree. The receivers
 * are gathered first and called afterwards, so a call may change the tree without disturbing the
 * walk.
 */
#include "engine/Scene/Messages.h"

#include "engine/Core/Guard.h"
#include "engine/Scene/AuthoredCall.h"
#include "engine/Scene/SceneObject.h"

namespace engine {
namespace {

using reflection::Method;
using reflection::Type;
using reflection::View;

void collectReceivers(const SceneObject& object, std::string_view operation, bool withChildren,
                      std::vector<Ref<Component>>& receivers) {
    // An inactive object ends the walk here, so its descendants get nothing either.
    if (!object.isActiveInHierarchy()) return;
    for (const auto& component : object.componentsView()) {
        const Type* type = Type::find(typeid(*component));
        // Only classes with a reflection table that knows the name are gathered. Whether an
        // overload fits the argument is settled later, in `callByName`.
        if (type && !type->findMethods(operation).empty()) receivers.emplace_back(*component);
    }
    if (!withChildren) return;
    for (const Transform* child : object.transform().childrenView())
        collectReceivers(child->object(), operation, true, receivers);
}

void deliver(const SceneObject& object, std::string_view operation, const Argument& argument, bool withChildren) {
    std::vector<Ref<Component>> receivers;
    collectReceivers(object, operation, withChildren, receivers);
    for (const Ref<Component> receiver : receivers)
        if (receiver) callByName(*receiver, operation, argument);
}

}  // namespace

bool callByName(Component& component, std::string_view operation, const Argument& argument) {
    const Type* type = Type::find(typeid(component));
    if (!type) return false;
    const auto overloads = type->findMethods(operation);
    const View given = reflection::viewOf(argument);

    // An empty argument counts as none, so the first choice is then already among the overloads
    // that take nothing.
    std::span<const View> arguments(&given, given ? 1 : 0);
    const Method* method = reflection::chooseOverload(overloads, arguments);
    if (!method) {
        // The arguments are emptied along with the second choice, so the method found gets none: a
        // message sent with a number still reaches an operation without parameters.
        arguments = {};
        method = reflection::chooseOverload(overloads, arguments);
    }
    if (method) guarded(&component, operation, [&] { callOperation(component, *method, arguments); });
    // Tells whether a method was found, also when the call itself failed.
    return method != nullptr;
}

void SceneNode::sendMessage(std::string_view operation, const Argument& argument) const {
    deliver(object(), operation, argument, false);
}

void SceneNode::broadcastMessage(std::string_view operation, const Argument& argument) const {
    deliver(object(), operation, argument, true);
}

}  // namespace engine
