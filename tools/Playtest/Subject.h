#pragma once

#include "engine/Content/Authored.h"
#include "engine/Reflection/Value.h"
#include "engine/Scene/SceneNode.h"

// Finds what scripts name in the running program: "Player", "Player:Health.value", "Wallet.coins".
namespace playtest {

using engine::Authored;

/// Whoever has the first member that a path names, and the path from that member on.
struct Subject {
    engine::reflection::View owner;  ///< Without an address when it is a class, which has only static operations.
    std::string members;
};

List<Ref<engine::Component>> allComponents(engine::Inactive inactive);
/// An object or component by reference, or else the first component of that class.
engine::SceneNode& findNode(const Authored& place, std::string_view name);
/// "Target.member.member". The target may also be a service or a class.
Subject findSubject(const Authored& place, std::string_view path);
/// A copy of what such a path leads to.
engine::reflection::Value readPath(const Authored& place, std::string_view path);
/// Calls "Target.operation", and answers its result.
engine::reflection::Value callPath(const Authored& place, std::string_view path, const Authored& arguments);
/// Sets "Target.member.member".
void setPath(const Authored& place, std::string_view path, const Authored& value);
/// Where an object is, or the point that `value` gives.
Vec3 readPoint(const Authored& value);

}  // namespace playtest
