/*
 * Finds a mode's point by scanning the entries in order.
 */
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ComponentExampleConfiguration.h"

#include "engine/Scene/Scene.h"

namespace Fundamentals {

Vec3 ComponentExampleConfiguration::operator[](std::string_view key) const {
    for (const Entry& entry : Configurations)
        if (entry.key == key) return entry.value;
    // A caller can't tell an unknown key from a mode whose point is zero.
    return Vec3::zero;
}

}  // namespace Fundamentals
