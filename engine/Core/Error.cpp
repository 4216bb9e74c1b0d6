/*
 * Throws the errors for two common misuses and turns the compiler's name of a type into a readable
 * one.
 */
#include "engine/Core/Error.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace engine {

void throwUnsetReference() {
    throw Error("a reference is unset, or its target was destroyed");
}

void throwOutOfRange(long long index, long long size) {
    throw Error(fmt::format("index {} is out of range for a list of {}", index, size));
}

std::string readableName(const std::type_info& type) {
    // The demangler allocates its text with malloc, so free must release it; on failure it gives
    // null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
