/*
 * Maps a bone to the name of its object through a constant table, whose order has to follow
 * `HumanBone` because the enumerator's value is the index.
 */
#include "engine/Animation/Humanoid.h"

#include <array>

namespace engine {

std::string_view boneName(HumanBone bone) {
    static constexpr std::array<std::string_view, humanBoneCount> names{
        "Hips",         "Spine",    "Chest",         "Neck",          "Head",          "LeftShoulder", "LeftUpperArm",
        "LeftLowerArm", "LeftHand", "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",    "LeftUpperLeg",
        "LeftLowerLeg", "LeftFoot", "LeftToes",      "RightUpperLeg", "RightLowerLeg", "RightFoot",    "RightToes"};
    // `at` throws for a value outside the enumeration.
    return names.at(static_cast<std::size_t>(bone));
}

}  // namespace engine
