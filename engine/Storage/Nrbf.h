#pragma once

#include "engine/Reflection/View.h"

/// Records and lists as object graphs in the published MS-NRBF format. A record is a class record with all its fields
/// in order, named without its namespace and with "+" after an enclosing class; the engine's own types, such as keys,
/// keep the namespace "engine." and lie in a library of their own, as a platform's do. A list is the format's generic
/// list; an enum is a class record with the member "value__"; a `DateTime` is the primitive of that name; an unset
/// `Shared` or optional is null. Fields that hold scene objects, assets or callbacks are left out.
namespace engine::Nrbf {

/// Throws an `Error` for a map, and for records that lead back to themselves.
std::string write(reflection::View value);
/// Reads one graph and takes it off the front of `bytes`. Members that the graph lacks, or that are null, keep their
/// values; those that the record lacks are ignored. Throws an `Error` for a graph that is damaged, cyclic or of other
/// classes, leaving `value` half read.
void read(std::string_view& bytes, reflection::View value);

template <class T>
std::string encode(const T& value) {
    return write(reflection::View::of(value));
}

/// For files with several graphs in a row.
template <class T>
T decodeNext(std::string_view& bytes) {
    T value{};
    read(bytes, reflection::View::of(value));
    return value;
}

template <class T>
T decode(std::string_view bytes) {
    return decodeNext<T>(bytes);
}

}  // namespace engine::Nrbf
