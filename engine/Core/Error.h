#pragma once

#include <stdexcept>
#include <typeinfo>

namespace engine {

/// A misuse or a bad input. Caught and logged where the engine calls a hook, a routine or a callback.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwUnsetReference();
[[noreturn]] void throwOutOfRange(long long index, long long size);

/// The name of a class as the source spells it, with its namespaces.
std::string readableName(const std::type_info& type);

}  // namespace engine
