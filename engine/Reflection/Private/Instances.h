#pragma once

#include "engine/Reflection/View.h"

namespace engine::reflection {

/// Makes a `type` with its defaults in raw memory. Throws unless it `isConstructible`.
void constructAt(const Type& type, void* memory);
void destroyAt(const Type& type, void* value);
/// The pointer is to the whole instance.
std::shared_ptr<void> makeInstance(const Type& type);

/// The object that `value` is or refers to. Null for an unset `Ref`, and for anything that is no object.
Object* objectIn(View value);
/// The `type` part of `object`, or null.
void* partOf(Object& object, const Type& type);

inline bool isNumeric(const Type& type) {
    return type.kind == Kind::Bool || type.kind == Kind::Integer || type.kind == Kind::Float || type.kind == Kind::Enum;
}

}  // namespace engine::reflection
