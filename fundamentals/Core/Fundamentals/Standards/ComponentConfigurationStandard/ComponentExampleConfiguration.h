#pragma once

#include <string_view>

#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ComponentBaseConfiguration.h"
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ConfigurationBase.h"

namespace Fundamentals {

/// Shows the pattern of a configuration: named modes whose settings are points.
class ComponentExampleConfiguration : public ComponentBaseConfiguration {
public:
    struct Entry : ConfigurationBase<Vec3> {};

    List<Entry> Configurations;

    /// The value of the first entry with that key; zero when none has it.
    Vec3 operator[](std::string_view key) const;
    Vec3 valueOf(std::string_view key) const { return (*this)[key]; }
};

}  // namespace Fundamentals
