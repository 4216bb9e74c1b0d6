#pragma once

#include "engine/Content/Authored.h"
#include "engine/Reflection/Value.h"

// Puts authored values into anything that reflection knows.
namespace engine {

/// A record keeps the fields that `value` leaves out; everything else is replaced.
void readValue(reflection::View target, const Authored& value);
reflection::Value readValue(const reflection::Type& type, const Authored& value);

/// Sets the field, or else the property, that `path` names in `record`: "speed", "gun.ammo", "guns.0.ammo", or
/// "guns+" to append to a list.
void readMember(reflection::View record, std::string_view path, const Authored& value);

/// The class that `value` asks for, and the key that does so. Without such a key it is `declared` and "".
std::pair<const reflection::Type*, std::string_view> chosenClass(const reflection::Type& declared,
                                                                 const Authored& value);

/// Whether the class has a field or property of that name.
bool hasMember(const reflection::Type& type, std::string_view name);

}  // namespace engine
