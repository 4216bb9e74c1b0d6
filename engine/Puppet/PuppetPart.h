#pragma once

#include <string_view>

namespace engine {

/// The parts of a puppet, each after the one that it hangs on. Hands and feet belong to the lower arms and legs.
enum class PuppetPart {
    Hips,
    Chest,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    RightUpperArm,
    RightLowerArm,
    LeftUpperLeg,
    LeftLowerLeg,
    RightUpperLeg,
    RightLowerLeg,
};

inline constexpr int puppetPartCount = 11;

/// The name of the part's object, and of its bone.
std::string_view nameOf(PuppetPart part);

}  // namespace engine
