#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Object;

/// Logs "`operation` of `where` failed: reason". `where` may be null.
void logFailure(const Object* where, std::string_view operation, const std::exception& failure);

/// Runs `call`; an exception is logged instead of passed on. Answers whether it ran through.
template <class Call>
bool guarded(const Object* where, std::string_view operation, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        logFailure(where, operation, failure);
        return false;
    }
}

}  // namespace engine
