#pragma once

#include <string>

namespace Fundamentals {

/// One named mode of settings. Each configuration derives its own entry type from it.
template <class T>
struct ConfigurationBase {
    std::string key;  ///< The mode's name.
    T value{};
};

}  // namespace Fundamentals
