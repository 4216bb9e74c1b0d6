/*
 * Holds a fixed table of the body's parts and hands out a row by `PuppetPart`. The value of the
 * part is the row's index, so the rows must keep the order of that enum. Each parent stands above
 * its children, because the builder and the ragdoll use the parent's entry while they fill in the
 * child's. The mass shares add up to 1.
 */
#include "engine/Puppet/Private/Anatomy.h"

namespace engine {
namespace {

using enum PartAnatomy::Form;
using Bone = HumanBone;
using Part = PuppetPart;

constexpr JointRange waist{Vec3::right, Vec3::up, -25, 55, 40, 25};
constexpr JointRange neck{Vec3::right, Vec3::up, -45, 45, 60, 30};
constexpr JointRange shoulder{Vec3::right, Vec3::up, -85, 85, 85, 100};
constexpr JointRange leftElbow{Vec3::up, Vec3::right, 0, 135, 30, 15};
// Twists about the opposite axis to the left elbow, so that the same 0 to 135 bends both arms in
// mirror image.
constexpr JointRange rightElbow{Vec3::down, Vec3::right, 0, 135, 30, 15};
constexpr JointRange hip{Vec3::up, Vec3::right, -35, 35, 70, 45};
// A low twist of 0 keeps it from bending backwards.
constexpr JointRange knee{Vec3::right, Vec3::up, 0, 135, 10, 5};

// clang-format off
constexpr std::array<PartAnatomy, puppetPartCount> parts{{
    {Bone::Hips, Bone::Chest, {}, 0.22f, Trunk, 0.11f, 0, {}, {}},
    // The chest reaches over the neck up to the skull: a shot at the collar, between the two, would pass through him.
    {Bone::Chest, Bone::Head, Part::Hips, 0.24f, Trunk, 0.12f, 0, {}, waist},
    {Bone::Head, Bone::Head, Part::Chest, 0.08f, Skull, 0, 0, {}, neck},
    {Bone::LeftUpperArm, Bone::LeftLowerArm, Part::Chest, 0.04f, Limb, 0.06f, 0.03f, {0, 35, 20}, shoulder},
    {Bone::LeftLowerArm, Bone::LeftHand, Part::LeftUpperArm, 0.03f, Limb, 0.055f, 0.13f, {}, leftElbow},
    {Bone::RightUpperArm, Bone::RightLowerArm, Part::Chest, 0.04f, Limb, 0.06f, 0.03f, {0, -35, -20}, shoulder},
    {Bone::RightLowerArm, Bone::RightHand, Part::RightUpperArm, 0.03f, Limb, 0.055f, 0.13f, {}, rightElbow},
    {Bone::LeftUpperLeg, Bone::LeftLowerLeg, Part::Hips, 0.1f, Limb, 0.085f, 0.04f, {-35, 0, -12}, hip},
    {Bone::LeftLowerLeg, Bone::LeftFoot, Part::LeftUpperLeg, 0.06f, Limb, 0.07f, 0.05f, {}, knee},
    {Bone::RightUpperLeg, Bone::RightLowerLeg, Part::Hips, 0.1f, Limb, 0.085f, 0.04f, {-35, 0, 12}, hip},
    {Bone::RightLowerLeg, Bone::RightFoot, Part::RightUpperLeg, 0.06f, Limb, 0.07f, 0.05f, {}, knee},
}};
// clang-format on

}  // namespace

const PartAnatomy& anatomyOf(PuppetPart part) {
    // A value outside the table throws std::out_of_range.
    return parts.at(static_cast<std::size_t>(part));
}

}  // namespace engine
