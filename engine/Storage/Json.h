#pragma once

#include "engine/Reflection/View.h"

/// Records as compact JSON: their public fields in order and under their own names, lists as arrays, maps as objects,
/// enums as numbers (as names where they are keys), an unset `Shared` or optional as null. A record of a class derived
/// from the declared one starts with a "$type" member. References back to a record that is being written are left out,
/// and so are fields that hold scene objects, assets or callbacks.
namespace engine::Json {

std::string write(reflection::View value);
/// Members that the text lacks keep their values, and those that the record lacks are ignored. Throws an `Error` that
/// says where the text is wrong, leaving `value` half read. Records in lists, maps and `Shared`s need a constructor
/// without parameters.
void read(std::string_view text, reflection::View value);

template <class T>
std::string encode(const T& value) {
    return write(reflection::View::of(value));
}

template <class T>
T decode(std::string_view text) {
    T value{};
    read(text, reflection::View::of(value));
    return value;
}

}  // namespace engine::Json
