#pragma once

#include "engine/Reflection/Argument.h"
#include "engine/Reflection/Value.h"

namespace engine::reflection {

/// Calls `method` on `instance` (empty for a static one), converting the arguments as `View::assign` does.
/// Answers a copy of the result; a returned object comes as a `Ref`. Exceptions pass through.
Value call(const Method& method, View instance, std::span<const View> arguments = {});

/// The overload that fits the arguments best, or null. A number never stands in for a bool here, nor a text for an
/// enum.
const Method* chooseOverload(std::span<const Method* const> overloads, std::span<const View> arguments);

/// The field of that name, or else what its getter answers. Throws when there is neither.
Value getMember(View instance, std::string_view name);
/// Sets the field of that name, or else calls the property's setter. Throws when there is neither.
void setMember(View instance, std::string_view name, View value);

/// It lasts as long as `argument`. Empty for no argument, and for a value of a type that is unknown to reflection.
View viewOf(const Argument& argument);

}  // namespace engine::reflection
