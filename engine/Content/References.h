#pragma once

#include "engine/Content/Authored.h"
#include "engine/Reflection/Type.h"
#include "engine/Scene/Vocabulary.h"

namespace engine {

class SceneNode;

/// The object that `reference` names where `place` was written, or its component when it ends in ":Class".
SceneNode& resolveReference(const Authored& place, std::string_view reference);
/// The same for what `value` says, which may also describe a template in place.
SceneNode& resolveReference(const Authored& value);

/// `node` if it is a `type`, or else the first component of that type on its object. Throws when there is none.
SceneNode& pickOfType(SceneNode& node, const reflection::Type& type, const Authored& place);

/// Null when no class of that name is derived from `base`; throws when several are.
const reflection::Type* findClass(std::string_view name, const reflection::Type& base, const Authored& place);

/// The words that suggest the nearest of `known` for a misspelt `name`, or none when nothing is near.
std::string suggestion(std::string_view name, const std::vector<std::string_view>& known);

}  // namespace engine
