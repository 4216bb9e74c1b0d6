#pragma once

#include <optional>

#include "engine/Animation/Humanoid.h"
#include "engine/Core/Vec3.h"
#include "engine/Puppet/PuppetPart.h"

namespace engine {

/// How a joint moves, in degrees from the neutral pose.
struct JointRange {
    Vec3 twistAxis;
    Vec3 swingAxis;
    float lowTwist = 0;
    float highTwist = 0;
    float swing1 = 0;
    float swing2 = 0;
};

/// One part of a body of average height. Directions are those of the T-pose.
struct PartAnatomy {
    enum class Form { Trunk, Skull, Limb };

    HumanBone bone;
    HumanBone tip;  ///< The bone at which the part ends.
    std::optional<PuppetPart> parent;
    float massShare;
    Form form;
    float radius;  ///< Metres; half the depth of the trunk. The puppet gives that of the skull.
    float overhang;  ///< Metres that it reaches past the tip.
    Vec3 neutralTurn;  ///< Euler angles from the T-pose to the middle of the joint's swing.
    JointRange range;
};

/// Metres from hip to ankle of the body that the measures are for.
inline constexpr float averageLegLength = 0.85f;

const PartAnatomy& anatomyOf(PuppetPart part);

}  // namespace engine
