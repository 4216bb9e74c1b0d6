#pragma once

#include <string_view>

namespace engine {

/// The bones of a two-legged character. Each is the object of the same name below the animator.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
};
inline constexpr int humanBoneCount = static_cast<int>(HumanBone::RightToes) + 1;

std::string_view boneName(HumanBone bone);

/// The ends of the limbs. Stored records rely on this order, and on that of `IkHint`.
enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class IkHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

/// What target matching brings to its target.
enum class BodyPart { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

}  // namespace engine
